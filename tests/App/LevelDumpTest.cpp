// racer --dump-level N [--cohort NAME] and racer --trace FILE, end to end.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using AppTesting::Outcome;
using AppTesting::Racer;

// Each pass starts a separate racer process, so three cohorts and ten levels make 30 runs. The
// whole output has to be one JSON document: parse throws on stray text before or after it, which
// also fails the test.
TEST(LevelInspector, DumpsTheLayoutOfASampleOfLevelsInEveryShippedCohort)
{
    const char* cohorts[] = {"Default", "TapToShoot", "SimpleRank"};
    const int levels[] = {1, 2, 10, 11, 12, 77, 78, 999, 4321, 10000};
    for (const char* cohort : cohorts)
        for (int level : levels)
        {
            SCOPED_TRACE(std::string(cohort) + " " + std::to_string(level));
            const Outcome run = Racer("--dump-level " + std::to_string(level) + " --cohort " + cohort);
            // An ASSERT here because the output of a failed run may not be JSON, and parse would
            // then throw instead of showing it.
            ASSERT_EQ(run.code, 0) << run.output;
            const auto dump = nlohmann::json::parse(run.output);
            EXPECT_EQ(dump["level"], level);
            EXPECT_EQ(dump["cohort"], cohort);
            EXPECT_EQ(dump["threshold"], 10);
            EXPECT_FALSE(dump["player"].empty());
            EXPECT_EQ(dump["opponentTrackActive"], level > 1);
            // Level 1 is the special case in the sample: no active opponent track and a null
            // bonus. From level 2 on both are there.
            EXPECT_EQ(dump["bonus"].is_null(), level == 1);
            // Only the presence of these keys is checked, so a null or empty value passes.
            for (const char* member :
                 {"seedLevel", "seed", "playerFirst", "opponent", "middleWalls", "finishZ"})
                EXPECT_TRUE(dump.contains(member)) << member;
            // Guards the reads below, since at level 1 the bonus is null and has no walls.
            if (level > 1)
            {
                EXPECT_EQ(dump["bonus"]["walls"].size(), 10u);
                EXPECT_EQ(dump["bonus"]["walls"][0]["text"], "x\n1.0");
                // The closing x6.0 is a field of its own and not one of the ten walls counted
                // above, which start at x1.0.
                EXPECT_EQ(dump["bonus"]["finalText"], "x\n6.0");
            }
            if (level == 78)
            {
                // The seed level can differ from the level asked for: 78 reports 1078, 1000
                // higher, while level 2 in the next test reports 2.
                EXPECT_EQ(dump["seedLevel"], 1078);
            }
        }
}

TEST(LevelInspector, HandMadeLevelsDumpTheirRow)
{
    const auto dump = nlohmann::json::parse(Racer("--dump-level 2").output);
    std::vector<int> player, opponent;
    // Indexes are gathered in dump order, so the vector comparisons below check the order and the
    // number of pieces as well as their values.
    for (const auto& o : dump["player"])
        player.push_back(o["index"]);
    for (const auto& o : dump["opponent"])
        opponent.push_back(o["index"]);
    EXPECT_EQ(player, (std::vector<int>{6, 0, 1}));
    EXPECT_EQ(opponent, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(dump["playerFirst"], true);
    EXPECT_EQ(dump["seedLevel"], 2);
    // The player's shared belt first, then the bot's door: one running Z for both.
    EXPECT_EQ(dump["player"][0]["zMin"], 15.0);
    EXPECT_EQ(dump["player"][0]["zMax"], 50.0);
    // The opponent's first piece starts at 50, where the player's 15 to 50 piece ended, and not
    // back at 15.
    EXPECT_EQ(dump["opponent"][0]["zMin"], 50.0);
}

// 0 and -3 lie below the first level, x is not a number, and 1000001 is too high, though the first
// test shows 10000 accepted.
TEST(LevelInspector, ABadLevelIsRefusedWithCodeTwo)
{
    for (const char* level : {"0", "-3", "x", "1000001"})
    {
        const Outcome run = Racer(std::string("--dump-level ") + level);
        EXPECT_EQ(run.code, 2) << level;
        EXPECT_NE(run.output.find("--dump-level"), std::string::npos) << run.output;
    }
}

TEST(LevelInspector, TheTraceHasOneJsonLinePerEventWithTheGameTime)
{
    TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const Outcome run = Racer("--headless --frames 150 --data-dir " + dir.Path() + " --trace " + trace);
    ASSERT_EQ(run.code, 0) << run.output;
    std::ifstream file(trace);
    std::vector<nlohmann::json> lines;
    // Every line is parsed by itself, so a blank line or an event spread over two lines would
    // throw.
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 4u);
    // The run's seed comes first, at the start of the game time.
    EXPECT_EQ(lines[0]["event"], "seed");
    // No --seed is passed, so the value is not known here and only its type is checked.
    EXPECT_TRUE(lines[0]["value"].is_number_unsigned());
    EXPECT_EQ(lines[0]["t"].get<double>(), 0.0);
    EXPECT_EQ(lines[1]["event"], "state");
    EXPECT_EQ(lines[1]["value"], "GameInit");
    EXPECT_GT(lines[1]["t"].get<double>(), 0.5); // after the SDK's start-up second
    EXPECT_EQ(lines[2]["event"], "screen");
    EXPECT_EQ(lines[2]["name"], "MenuScreen");
    // The state change and both screens carry the same game time; their order in the file is what
    // tells them apart.
    EXPECT_EQ(lines[2]["t"], lines[1]["t"]);
    EXPECT_EQ(lines[3]["name"], "SettingsScreen");
    EXPECT_EQ(lines[3]["t"], lines[1]["t"]);
}
