// The trace file: throws, obstacle stuns and door toggles, and the multiplier-wall events of the bonus
// stretch, each a whole JSON line.
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Racers/RacerFixture.h"
#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace
{
class RaceTraceTest : public RacerFixture
{
protected:
    // RaceTrace::Path is static and outlives the fixture. Without this, a later test could still
    // be tracing into this test's file.
    ~RaceTraceTest() override { RaceTrace::Path.clear(); }

    // Reads the whole file again on each call. The parse throws on a malformed line, so a
    // half-written event fails the test instead of being skipped.
    std::vector<nlohmann::json> Lines() const
    {
        std::ifstream file(RaceTrace::Path);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};
} // namespace

TEST_F(RaceTraceTest, TracesWhoAnObstacleStunsAndForHowLongAndEveryDoorToggle)
{
    RaceTrace::Path = dir.File("trace.jsonl");
    Platform::GameObject::Create("Trace").AddComponent<RaceTrace>();
    Racer& player = Spawn();
    Racer& opponent =
        *Platform::Templates::Instantiate(RacerModel::OpponentTemplate, Platform::Vector3(-2.4f, 0.f, 0.f),
                                          Platform::Quaternion(1.f, 0.f, 0.f, 0.f))
             ->GetComponent<Racer>();
    Door& door = Platform::GameObject::Create("Door").AddComponent<Door>();
    // Puts the door on the opponent's side, which is the "track" expected in the third line.
    door.playerTrack = false;
    door.doorMat = {Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Closed"),
                    Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Open")};
    door.SetObstacleIndex(EObstacle::DOOR);
    Frame();
    // The stuns are raised by hand, with no hit needed. The null obstacle in the second one covers
    // a stun without a source. 1.25 and 0.5 are exact in binary, so the floats compare equal to
    // the doubles read back.
    Obstacle::OnAnyStun.Invoke(player, &door, 1.25f);
    Obstacle::OnAnyStun.Invoke(opponent, nullptr, 0.5f);
    door.Action(); // closed at its first frame: this opens it
    door.Action();

    const std::vector<nlohmann::json> lines = Lines();
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "stun");
    EXPECT_EQ(lines[0]["who"], "player");
    EXPECT_DOUBLE_EQ(lines[0]["seconds"].get<double>(), 1.25);
    EXPECT_EQ(lines[0]["source"], "DOOR");
    EXPECT_EQ(lines[1]["who"], "opponent");
    EXPECT_EQ(lines[1]["source"], "none");
    EXPECT_DOUBLE_EQ(lines[1]["seconds"].get<double>(), 0.5);
    EXPECT_EQ(lines[2]["event"], "door");
    EXPECT_EQ(lines[2]["track"], "opponent");
    EXPECT_EQ(lines[2]["open"], true);
    EXPECT_EQ(lines[3]["open"], false);
}

TEST(RaceTrace, WallPassesCarryTheWallsPassedAndACrashIsAWholeLine)
{
    GameTestWorld game;
    const std::string trace = game.TraceToFile();
    ASSERT_TRUE(game.StartGame());
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    master->LaunchRun();
    // Jumps straight to the bonus stretch instead of playing the race up to it.
    master->Fsm().SetState(GameState::FinishMode);
    game.Frame();

    auto wall = Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventWallCross);
    auto crash = Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventCrashOnWall);
    ASSERT_TRUE(wall && crash);
    std::vector<int> passed;
    for (int i = 0; i < 2; ++i)
    {
        wall->EventGeneral.Invoke(true);
        // Read after each event, so the expected indices come from the master's own count: 1 after
        // the first wall, 2 after the second.
        passed.push_back(master->rewardLevel);
    }
    crash->EventGeneral.Invoke(true);

    std::ifstream file(trace);
    std::vector<int> traced;
    int crashes = 0;
    for (std::string line; std::getline(file, line);)
    {
        // With exceptions off, a broken line parses to a discarded value, which is not an object,
        // so the assertion below can print the line.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        if (event["event"] == "wallPass")
            traced.push_back(event["index"].get<int>());
        crashes += event["event"] == "crash" ? 1 : 0;
    }
    EXPECT_EQ(traced, passed);
    // Pins the master's count as well; otherwise a trace and a master that were wrong in the same
    // way would still agree.
    EXPECT_EQ(passed, (std::vector<int>{1, 2}));
    EXPECT_EQ(crashes, 1);
}

TEST(RaceTrace, EveryThrowIsTracedWithItsThrower)
{
    GameTestWorld game;
    const std::string path = game.TraceToFile();
    Platform::GameObject::Create("Trace").AddComponent<RaceTrace>();
    struct Case
    {
        const char* tag;
        const char* who;
    };
    std::string expected;
    // The object's name and tag are all that differ between the two runners.
    for (const Case& c : {Case{"player", "player"}, Case{"opponent", "opponent"}})
    {
        Platform::GameObject& runner = Platform::GameObject::Create(c.tag);
        runner.SetTag(c.tag);
        Controller::OnAnyThrow(runner.AddComponent<Controller>());
        expected += std::string("\"event\":\"throw\",\"who\":\"") + c.who + "\"}\n";
    }
    RaceTrace::Path.clear();
    const std::string text = TempDir::ReadText(path);
    std::string events;
    // Cuts each line from its "event" key to its newline, which drops the fields before the key
    // and pins the exact text after it. If the last newline were missing, find would give npos,
    // npos + 1 wraps to 0, and the huge count takes the rest of the text; the comparison then
    // fails for want of the newline.
    for (size_t at = text.find("\"event\""); at != std::string::npos; at = text.find("\"event\"", at + 1))
        events += text.substr(at, text.find('\n', at) + 1 - at);
    EXPECT_EQ(events, expected);
}
