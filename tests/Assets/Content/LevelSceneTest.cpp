// The main scene's bonus stretch as its distances and the player's tunings lay it out: the
// finish-mode run reaches the last multiplier wall and ends for every wall count the stretch can
// hold, with a reward of 20 + 10 per wall passed, and a crash into an intact wall ends it too.
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Obstacles/Wall.h"
#include "Assets/scripts/Presentation/CameraBehaviour.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Race/RaceManager.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class BonusStretch : public ::testing::Test, public GameTestWorld
{
protected:
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    Player& Runner() const { return *Master::Instance()->m_player.Get(); }

    /// Lays out level 2 with `walls` multiplier walls, starts the race with the player just
    /// before the finish line and runs until the bonus stretch is on.
    void ReachFinishMode(int32_t walls, const char* movement)
    {
        Master& master = *Master::Instance();
        master.wallCounter = walls;
        RaceManager::Instance()->m_totalFinalWall = walls;
        PlayDataSP::control.Get()->level = 2;
        master.Fsm().m_State = GameState::OffGame;
        master.Retry();
        Frame(); // the new level's pieces take their first frame before the launch
        Runner().SetMovementData(Platform::AssetRegistry::Get<Game::Data::MovementData>(movement));
        master.LaunchRun();
        Frame();
        Runner().GetTransform().SetPosition(Platform::Vector3(0.f, 0.f, master.playerFinishLineZ - 0.5f));
        for (int i = 0; i < 30 && master.GameState() == GameState::GameMode; ++i)
            Frame();
        ASSERT_EQ(master.GameState(), GameState::FinishMode);
    }
    /// Runs until the race is over; false when it is not within `seconds`.
    bool RunToOffGame(double seconds)
    {
        const double end = world->GetTime().time + seconds;
        while (Master::Instance()->GameState() != GameState::OffGame && world->GetTime().time < end)
            Frame();
        return Master::Instance()->GameState() == GameState::OffGame;
    }
};
} // namespace

TEST_F(BonusStretch, EndsAtTheLastWallForEveryWallCountAndEveryTuningOfThePlayer)
{
    using Game::Data::TuningAssets;
    for (const char* movement : {TuningAssets::PlayerABMoveData, TuningAssets::PlayerFixedObstacleMoveData,
                                 TuningAssets::PlayerNewObstacleMoveData})
        for (int32_t walls = 1; walls <= GameContent::WallCounter; ++walls)
        {
            SCOPED_TRACE(std::string(movement) + ", " + std::to_string(walls) + " walls");
            ReachFinishMode(walls, movement);
            // Every wall broken ahead of the runner: only the run's speed profile decides.
            for (Wall* wall : world->FindObjectsOfType<Wall>())
                wall->Action();
            sdk.ClearCalls();
            ASSERT_TRUE(RunToOffGame(30.0))
                << "stopped at z " << Runner().GetTransform().Position().z << ", last wall braking ends at "
                << Runner().m_lastWallZ->Value + Runner().Data()->FinishMode.DecelerationLength;
            Master& master = *Master::Instance();
            EXPECT_EQ(master.rewardLevel, walls);
            EXPECT_EQ(master.RewardAmount(), 20 + 10 * walls);
            ASSERT_EQ(sdk.CallsNamed("GameFinished").size(), 1u);
            EXPECT_EQ(sdk.CallsNamed("GameFinished")[0].arguments.at(1), std::to_string(walls));
        }
}

TEST_F(BonusStretch, ACrashIntoTheFirstIntactWallEndsItWithTwentyCoinsAndAPushBack)
{
    ReachFinishMode(GameContent::WallCounter, Game::Data::TuningAssets::PlayerABMoveData);
    // No target to hit: every wall stays intact.
    for (Wall* wall : world->FindObjectsOfType<Wall>())
        wall->targetTrans.Get()->GetGameObject().SetActive(false);
    const float firstWall = Master::Instance()->Layout().bonus->walls.front().z;
    ASSERT_TRUE(RunToOffGame(15.0));
    Master& master = *Master::Instance();
    EXPECT_EQ(master.rewardLevel, 0);
    EXPECT_EQ(master.RewardAmount(), 20);
    // Pushed back from the wall it ran into, and stopped there.
    EXPECT_LT(Runner().GetTransform().Position().z, firstWall - 5.f);
    EXPECT_FALSE(Runner().Run());
}

TEST_F(BonusStretch, TheCameraGlideAndTheWallsGlowReadOneTransitionTime)
{
    ReachFinishMode(3, Game::Data::TuningAssets::PlayerABMoveData);
    const auto cameras = world->FindObjectsOfType<CameraBehaviour>();
    ASSERT_EQ(cameras.size(), 1u);
    const std::shared_ptr<GlobalFloat> shared = cameras.front()->m_transitionTime;
    ASSERT_TRUE(shared);
    EXPECT_GT(shared->Value, 0.f);
    const auto walls = world->FindObjectsOfType<Wall>();
    ASSERT_FALSE(walls.empty());
    for (const Wall* wall : walls)
        EXPECT_EQ(wall->m_transitionTime, shared) << wall->GetGameObject().Name();
}
