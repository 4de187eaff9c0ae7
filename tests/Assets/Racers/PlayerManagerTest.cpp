#include "Assets/scripts/Racers/PlayerManager.h"

#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>

class PlayerManagerScene : public ::testing::Test, public GameTestWorld
{
protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    PlayerManager& Manager() const { return *PlayerManager::Instance(); }
    Player& Runner() const { return dynamic_cast<Player&>(*Manager().Racer()); }
    std::string HeldBall() const
    {
        const Ball* ball = Manager().Controller()->m_currentBall.Get();
        return ball ? ball->GetGameObject().TemplateName() : "";
    }
    bool FeverShown() const
    {
        bool all = !Runner().m_feverGameObject.empty();
        for (const auto& fever : Runner().m_feverGameObject)
            all = all && fever.Get()->ActiveSelf();
        return all;
    }
};

TEST_F(PlayerManagerScene, TheStartBoostVideoGivesTheFeverBallUntilTheNextLevelStarts)
{
    EXPECT_EQ(Runner().Data(), Platform::AssetRegistry::Get<Game::Data::MovementData>(
                                   Game::Data::TuningAssets::PlayerABMoveData));
    ASSERT_EQ(Manager().Controller()->m_ballPrefab, LevelPieceTemplates::BallPlayer);
    auto video = Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventStartBoostVideo);
    ASSERT_TRUE(video);
    video->EventGeneral.Invoke(false); // not watched to the end
    EXPECT_FALSE(Runner().HasFever());
    video->EventGeneral.Invoke(true);
    EXPECT_TRUE(Runner().HasFever());
    EXPECT_TRUE(FeverShown());
    EXPECT_EQ(Manager().Controller()->m_ballPrefab, LevelPieceTemplates::BallFever);
    EXPECT_EQ(HeldBall(), LevelPieceTemplates::BallFever); // swapped in the hand at once

    // The shop's choice of a ball waits for the next level while the fever ball is in use.
    Platform::AssetRegistry::Get<IntEvent>(GameContent::EventSelectBallSkin)
        ->EventGeneral.Invoke(Manager().m_ballLabel);
    EXPECT_EQ(Manager().Controller()->m_ballPrefab, LevelPieceTemplates::BallFever);

    PlayDataSP::control.Get()->level = 2;
    Master::Instance()->Fsm().m_State = GameState::OffGame; // the race is over
    Master::Instance()->Retry();
    EXPECT_FALSE(Runner().HasFever());
    EXPECT_FALSE(FeverShown());
    EXPECT_FALSE(Runner().Run());
    EXPECT_EQ(Manager().Controller()->m_ballPrefab, LevelPieceTemplates::BallPlayer);
}
