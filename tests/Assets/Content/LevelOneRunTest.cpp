// Level 1 run for real, headless: the test opens the door, the runner follows its path, crosses
// the finish line, and the game master ends the race; the trace records it all.
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

TEST(LevelOneRun, TheRunnerFollowsItsPathThroughTheOpenedDoorAndTheMasterEndsTheRace)
{
    GameTestWorld game;
    const std::string trace = game.TraceToFile();
    ASSERT_TRUE(game.StartGame());
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->GameState(), GameState::GameInit);
    Player* player = master->m_player.Get();
    ASSERT_NE(player, nullptr);
    Platform::GameObject& runner = player->GetGameObject();
    // The finish line reports bodies entering it: the runner carries one.
    ASSERT_NE(runner.GetComponentInChildren<Platform::Collider>(), nullptr);
    ASSERT_NE(runner.GetComponent<Platform::Rigidbody>(), nullptr);

    ASSERT_EQ(master->allObstacles.size(), 1u);
    Obstacle* door = master->allObstacles[0].Get();
    ASSERT_EQ(door->ObstacleIndex(), EObstacle::DOOR);
    ASSERT_TRUE(door->ObstacleActivated);
    ASSERT_FALSE(door->Targets().empty());
    Cible* target = door->Targets().front().Get();

    std::vector<bool> crossings;
    auto crossLine = Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    crossLine->EventGeneral.Add(
        Platform::Delegate<bool>::Entry(&crossings, [&](bool v) { crossings.push_back(v); }));

    master->LaunchRun();
    // The player's ball opens the door.
    target->Hit("ball_player", target->PerfectPoint());
    EXPECT_FALSE(door->ObstacleActivated);
    const float finishZ = master->Layout().finishZ;
    float lastZ = player->GetTransform().Position().z;
    for (int frame = 0; frame < 60 * 30 && master->GameState() == GameState::GameMode; ++frame)
    {
        game.Frame();
        const Platform::Vector3 at = player->GetTransform().Position();
        ASSERT_GE(at.z, lastZ) << frame;
        ASSERT_NEAR(at.x, player->xPosCurve.Evaluate(at.z), 1e-4f) << frame;
        lastZ = at.z;
    }
    game.Frame();
    EXPECT_EQ(master->GameState(), GameState::OffGame);
    EXPECT_EQ(crossings, std::vector<bool>{true});
    EXPECT_TRUE(master->m_playerIsWinner);
    EXPECT_EQ(RewardScreen::Instance()->m_rewardValue, 20);
    EXPECT_GE(lastZ, finishZ - 1.f);
    EXPECT_LT(lastZ, finishZ + 2.f);

    std::ifstream file(trace);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    std::vector<std::string> events;
    for (const auto& line : lines)
    {
        EXPECT_TRUE(line["t"].is_number());
        events.push_back(line["event"].get<std::string>() +
                         (line.contains("value") ? ":" + line["value"].get<std::string>() : std::string()) +
                         (line.contains("name") ? ":" + line["name"].get<std::string>() : std::string()));
    }
    // On level 1 the win screen stays up over the reward screen. The off-screen indicator's
    // container shows with the race, once for its main state and once for the race itself.
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "state:GameInit", "screen:MenuScreen", "screen:SettingsScreen", "state:GameMode",
                  "screen:RunScreen", "screen:OffScreenIndicatorScreen", "screen:OffScreenIndicatorScreen",
                  "door", "targetHit", "finishLine", "state:OffGame", "screen:WinScreen",
                  "screen:RewardScreen", "obstacle:Door_Player", "levelEnd", "reward"}));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[7]["track"], "player");
    EXPECT_EQ(lines[7]["open"], true);
    EXPECT_EQ(lines[8]["team"], 1);
    EXPECT_EQ(lines[9]["who"], "player");
    // The door's floor ends at the finish line: the race ends with the runner still over it, and
    // the time the door held it is what it spent there beyond a free run.
    EXPECT_EQ(lines[13]["who"], "player");
    EXPECT_EQ(lines[13]["kind"], "DOOR");
    EXPECT_GE(lines[13]["seconds"].get<double>(), lines[13]["lost"].get<double>());
    EXPECT_EQ(lines[14]["level"], 1);
    EXPECT_EQ(lines[14]["won"], true);
    EXPECT_EQ(lines[15]["coins"], 20);
    EXPECT_GT(lines[9]["t"].get<double>(), 1.0); // the run took game time
}
