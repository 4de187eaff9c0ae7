// racer --headless --autoplay --levels 1 --trace FILE, end to end: the finger starts the race from
// the menu by a tap and clears level 1 in each cohort's control scheme, and the trace shows the
// throw, the hit, the door opening, the crossing, the end of the race and the screens on the way.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using AppTesting::Outcome;
using AppTesting::Racer;

class AutoplayThroughScreens : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AutoplayThroughScreens, TheFingerClearsLevelOneFromTheMenuByTapsOnly)
{
    TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const Outcome run = Racer("--headless --autoplay --levels 1 --cohort " + std::string(GetParam()) +
                              " --data-dir " + dir.Path() + " --trace " + trace);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: level 1 won"), std::string::npos) << run.output;

    std::ifstream file(trace);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    // The index of the first line with these members, or -1.
    auto find = [&](const nlohmann::json& members)
    {
        for (size_t i = 0; i < lines.size(); ++i)
        {
            bool all = true;
            for (const auto& [key, value] : members.items())
                all = all && lines[i].contains(key) && lines[i][key] == value;
            if (all)
                return static_cast<long>(i);
        }
        return -1L;
    };
    const long menu = find({{"event", "screen"}, {"name", "MenuScreen"}});
    const long started = find({{"event", "state"}, {"value", "GameMode"}});
    const long runScreen = find({{"event", "screen"}, {"name", "RunScreen"}});
    const long thrown = find({{"event", "throw"}, {"who", "player"}});
    const long hit = find({{"event", "targetHit"}, {"team", 1}});
    const long door = find({{"event", "door"}, {"track", "player"}, {"open", true}});
    const long crossed = find({{"event", "finishLine"}, {"who", "player"}});
    const long ended = find({{"event", "state"}, {"value", "OffGame"}});
    const long reward = find({{"event", "screen"}, {"name", "RewardScreen"}});
    for (long at : {menu, started, runScreen, thrown, hit, door, crossed, ended, reward})
        ASSERT_GE(at, 0) << run.output;
    // In the order a player lives them.
    EXPECT_LT(menu, started);
    EXPECT_LT(started, thrown);
    EXPECT_LT(thrown, hit);
    EXPECT_LT(hit, crossed);
    EXPECT_LT(door, crossed);
    EXPECT_LT(crossed, ended);
    EXPECT_LT(ended, reward);
    EXPECT_EQ(find({{"event", "screen"}, {"name", "LoseScreen"}}), -1);
}

INSTANTIATE_TEST_SUITE_P(Cohorts, AutoplayThroughScreens, ::testing::Values("Default", "TapToShoot"),
                         [](const auto& cohort) { return std::string(cohort.param); });
