#include "Assets/scripts/Racers/PlayerManager.h"

#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/SkinLooks.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/BodyRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
constexpr int32_t Balls = 19;
constexpr int32_t Bodies = 20;

Quenlo::Meta::Shop::Shop& TheShop()
{
    return *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Quenlo::Meta::Shop::Shop>();
}

// Owns skin `id` and puts it in use in `category`, as a purchase and a pick do; `tellTheShop`
// raises the pick as the shop screen does (a pick stored in the save raises nothing).
void Pick(int32_t category, int32_t id, bool tellTheShop)
{
    auto* skin = Quenlo::Pattern::FabricFacade::Retailer()
                     .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>()
                     ->FindWithConfigId(id);
    ASSERT_NE(skin, nullptr) << id;
    skin->ForceSet(1, false);
    TheShop().GetCategory(category)->SelectCollectible(skin);
    if (tellTheShop)
        TheShop().selectedCollectibleChanged(skin);
}

const SkinLooks::BodyLook& Body(const std::string& name)
{
    const auto& bodies = SkinLooks::Bodies();
    return *std::find_if(bodies.begin(), bodies.end(), [&](const auto& look) { return look.name == name; });
}
} // namespace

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
    /// The template of the body skin the runner wears; empty when bare.
    std::string Worn() const
    {
        const SkinAssemble* skin = Runner().m_skinAssemble.Get()->SkinInstance();
        return skin ? skin->GetGameObject().TemplateName() : "";
    }
    /// The ball in hand and the body worn are both these skins', and the body's tint is on the runner.
    void ExpectDressedIn(const std::string& ball, const std::string& body) const
    {
        EXPECT_EQ(Manager().Controller()->m_ballPrefab, "Skins/Ball" + ball);
        EXPECT_EQ(HeldBall(), "Skins/Ball" + ball) << "swapped in the hand at once";
        EXPECT_EQ(Worn(), "Skins/Body" + body);
        const SkinAssemble& runner = *Runner().m_skinAssemble.Get();
        EXPECT_EQ(runner.m_SkinnedMeshRenderer.Get()->SharedMaterial()->MainColor(), Body(body).tint);
    }
    void NextLevel() const
    {
        ++PlayDataSP::control.Get()->level;
        Master::Instance()->Fsm().m_State = GameState::OffGame; // the race is over
        Master::Instance()->Retry();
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
    ASSERT_EQ(Manager().Controller()->m_ballPrefab, "Skins/BallClassic") << "the default ball skin";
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

    NextLevel();
    EXPECT_FALSE(Runner().HasFever());
    EXPECT_FALSE(FeverShown());
    EXPECT_FALSE(Runner().Run());
    EXPECT_EQ(Manager().Controller()->m_ballPrefab, "Skins/BallClassic");
}

TEST_F(PlayerManagerScene, TheShopsPicksDressTheRunnerAtOnceAndAgainAtEachLevelStart)
{
    ExpectDressedIn("Classic", "Runner");

    Pick(Balls, 204, true);
    Pick(Bodies, 303, true);
    ExpectDressedIn("Galaxy", "Pirate");
    Frame();
    // The skin's bones stand on the runner's after the frame's animation.
    const SkinAssemble& runner = *Runner().m_skinAssemble.Get();
    const SkinAssemble& skin = *runner.SkinInstance();
    ASSERT_EQ(skin.m_allConstraint.size(), runner.m_allConstraint.size());
    for (size_t i = 0; i < skin.m_allConstraint.size(); ++i)
    {
        const glm::vec3 at = skin.m_allConstraint[i].Source.Get()->Position();
        const glm::vec3 bone = runner.m_allConstraint[i].Source.Get()->Position();
        EXPECT_LT(glm::distance(at, bone), 1e-4f) << "bone " << i;
    }

    // Picks that reach the runner only through the save: the next level start reads them.
    Pick(Balls, 202, false);
    Pick(Bodies, 302, false);
    ExpectDressedIn("Galaxy", "Pirate");
    NextLevel();
    ExpectDressedIn("Ice", "Robot");

    // The fever ball comes with the default body, for that level only.
    Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventStartBoostVideo)->EventGeneral.Invoke(true);
    EXPECT_EQ(Manager().Controller()->m_ballPrefab, LevelPieceTemplates::BallFever);
    EXPECT_EQ(Worn(), "Skins/BodyRunner");
    Pick(Bodies, 304, true);
    EXPECT_EQ(Worn(), "Skins/BodyRunner") << "a pick under the fever ball waits for the next level";
    NextLevel();
    ExpectDressedIn("Ice", "Astronaut");

    // Without the shop the runner wears the default skins, whatever was picked.
    RemoteConfigLoader::ABTestingConfig.shop = false;
    NextLevel();
    ExpectDressedIn("Classic", "Runner");
}

TEST(PlayerManagerRestart, APickKeptInTheSaveDressesTheRunnerOnTheNextStart)
{
    std::string saved;
    {
        GameTestWorld first;
        ASSERT_TRUE(first.StartGame());
        Pick(Balls, 205, true);
        Pick(Bodies, 305, true);
        first.Frame(); // the frame's changes are written at its end
        saved = TempDir::ReadText(first.dir.File("meta.bytes"));
    }
    GameTestWorld next;
    TempDir::WriteText(next.dir.File("meta.bytes"), saved);
    ASSERT_TRUE(next.StartGame());
    const PlayerManager& manager = *PlayerManager::Instance();
    EXPECT_EQ(manager.Controller()->m_ballPrefab, "Skins/BallGold");
    const SkinAssemble* worn = manager.Racer()->m_skinAssemble.Get()->SkinInstance();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->GetGameObject().TemplateName(), "Skins/BodyDino");
}
