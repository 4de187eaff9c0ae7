// racer --headless --autoplay --levels 40 --cohort NAME for every shipped cohort: the decent finger,
// a new player from a first start who ignores the offers, never loses one level more than three
// times in a row. The win-rate targets over longer runs are scripts/balance's.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include "Assets/scripts/Tuning/CohortConfigData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using AppTesting::Outcome;

namespace
{
constexpr int Levels = 40;
constexpr int MostLossesInARow = 3;

// The authored cohort table, read from the source tree: the cases are listed before any data
// built into the program is.
std::vector<std::string> ShippedCohorts()
{
    std::ifstream file(std::string(RACER_TESTDATA) + "/../../Assets/Data/CohortConfigData.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    for (const CohortData& cohort : CohortConfigData::FromJson(text).AllCohort)
        names.push_back(cohort.Name);
    return names;
}

class AutoplayNoWall : public testing::TestWithParam<std::string>
{
};
} // namespace

TEST_P(AutoplayNoWall, TheDecentFingerLosesNoLevelMoreThanThreeTimesInARow)
{
    TempDir dir;
    const Outcome run =
        AppTesting::Racer("--headless --autoplay --autoplay-skill decent --seed 1 --levels " +
                          std::to_string(Levels) + " --cohort " + GetParam() + " --data-dir " + dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;

    // The finger prints "autoplay: level 12 lost objects=..." as each race ends.
    int finished = 0, inARow = 0, worst = 0, worstLevel = 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
    {
        int level = 0;
        char result[8] = {};
        if (std::sscanf(line.c_str(), "autoplay: level %d %7s", &level, result) != 2)
            continue;
        ++finished;
        inARow = std::string(result) == "won" ? 0 : inARow + 1;
        if (inARow > worst)
        {
            worst = inARow;
            worstLevel = level;
        }
    }
    EXPECT_EQ(finished, Levels) << run.output;
    EXPECT_LE(worst, MostLossesInARow)
        << "level " << worstLevel << " was lost " << worst << " times in a row";
}

INSTANTIATE_TEST_SUITE_P(ShippedCohorts, AutoplayNoWall, testing::ValuesIn(ShippedCohorts()),
                         [](const testing::TestParamInfo<std::string>& cohort) { return cohort.param; });
