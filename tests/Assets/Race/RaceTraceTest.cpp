// The trace file: the multiplier-wall events of the bonus stretch are whole JSON lines with the
// walls passed so far.
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/Master.h"
#include "Platform/Core/AssetRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

TEST(RaceTrace, WallPassesCarryTheWallsPassedAndACrashIsAWholeLine)
{
    GameTestWorld game;
    const std::string trace = game.TraceToFile();
    ASSERT_TRUE(game.StartGame());
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    master->LaunchRun();
    master->Fsm().SetState(GameState::FinishMode);
    game.Frame();

    auto wall = Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventWallCross);
    auto crash = Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventCrashOnWall);
    ASSERT_TRUE(wall && crash);
    std::vector<int> passed;
    for (int i = 0; i < 2; ++i)
    {
        wall->EventGeneral.Invoke(true);
        passed.push_back(master->rewardLevel);
    }
    crash->EventGeneral.Invoke(true);

    std::ifstream file(trace);
    std::vector<int> traced;
    int crashes = 0;
    for (std::string line; std::getline(file, line);)
    {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        if (event["event"] == "wallPass")
            traced.push_back(event["index"].get<int>());
        crashes += event["event"] == "crash" ? 1 : 0;
    }
    EXPECT_EQ(traced, passed);
    EXPECT_EQ(passed, (std::vector<int>{1, 2}));
    EXPECT_EQ(crashes, 1);
}
