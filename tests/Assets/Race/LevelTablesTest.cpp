/*
 * Pins the level tables to literal values, so that a changed entry or a changed order of the flags
 * shows up as a failing case. The flags pick three things by separate rules: the threshold T up to
 * which levels count as hand-made, the table of hand-made rows and the table of seed levels. Up to
 * T a level seeds as itself; above it the seed table is read at level - T - 1, and past the
 * table's end the level plus 1000 is used.
 */
#include "Assets/scripts/Race/LevelTables.h"
#include "Assets/scripts/Tuning/ABTestingConfig.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>

namespace
{
// The flags are off by default, so a case names only those it turns on.
struct Flags
{
    bool curves = false, newObstacles = false, newLevels = false, newLevelsNewObstacles = false,
         fixChurn = false;
};

// Copies the flags to the config's own names and leaves its other fields at their defaults; a flag
// forgotten here would make its cases test the plain setup.
ABTestingConfig Config(const Flags& f)
{
    ABTestingConfig ab;
    ab.curves = f.curves;
    ab.newObstacles = f.newObstacles;
    ab.newLevels = f.newLevels;
    ab.newLevelsNewObstacles = f.newLevelsNewObstacles;
    ab.fixChurnLvl3and6 = f.fixChurn;
    return ab;
}

using Walls = std::vector<LevelRow::MiddleWall>;
} // namespace

TEST(LevelTables, ThresholdFollowsTheLevelFlags)
{
    struct Case
    {
        Flags flags;
        int32_t threshold;
    };
    // With both new-level flags set the result is 14, not 25: newLevels takes precedence.
    const Case cases[] = {
        {{}, 10},
        {{.curves = true}, 10},
        {{.newObstacles = true}, 10},
        {{.newLevels = true}, 14},
        {{.newLevelsNewObstacles = true}, 25},
        {{.newLevels = true, .newLevelsNewObstacles = true}, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelTables::Threshold(Config(c.flags)), c.threshold);
}

TEST(LevelTables, SeedLevelRule)
{
    struct Case
    {
        const char* what;
        Flags flags;
        int32_t level;
        int32_t seedLevel;
    };
    // Level 77 has index 77 - 10 - 1 = 66 and reads the last classic entry; level 78 falls past
    // the end and gives 1078. In the last case the two flags act apart: newLevels raises T to 14
    // while newObstacles picks the table, so level 15 reads that table's first entry, 100.
    const Case cases[] = {
        {"hand-made levels seed as themselves", {}, 1, 1},
        {"the last hand-made level", {}, 10, 10},
        {"T + 1 takes the first entry", {}, 11, 28},
        {"second entry", {}, 12, 30},
        {"last entry of the classic table", {}, 77, 99},
        {"past the table: level + 1000", {}, 78, 1078},
        {"far levels", {}, 10000, 11000},
        {"the largest level wraps as 32-bit arithmetic does", {}, INT32_MAX, INT32_MIN + 999},
        {"curves table", {.curves = true}, 11, 28},
        {"curves table, its own second entry", {.curves = true}, 12, 41},
        {"curves table, last entry", {.curves = true}, 75, 99},
        {"curves table, past it", {.curves = true}, 76, 1076},
        {"new obstacles", {.newObstacles = true}, 11, 100},
        {"new obstacles, last entry", {.newObstacles = true}, 25, 685},
        {"new obstacles, past it", {.newObstacles = true}, 26, 1026},
        {"new levels start after 14", {.newLevels = true}, 14, 14},
        {"new levels, first entry", {.newLevels = true}, 15, 57},
        {"new levels, last entry", {.newLevels = true}, 63, 99},
        {"new levels, past it", {.newLevels = true}, 64, 1064},
        {"new levels and obstacles: empty table", {.newLevelsNewObstacles = true}, 26, 1026},
        {"new levels and obstacles: still hand-made", {.newLevelsNewObstacles = true}, 25, 25},
        {"curves first among the flags", {.curves = true, .newObstacles = true}, 11, 28},
        {"new obstacles before new levels (T = 14)", {.newObstacles = true, .newLevels = true}, 15, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelTables::SeedLevel(Config(c.flags), c.level), c.seedLevel) << c.what;
}

// Every row a shipped cohort can select: the shipped cohorts set none of the level flags.
TEST(LevelTables, ClassicTableRowByRow)
{
    // A row holds the player's templates, the opponent's, whether the player goes first, and the
    // middle walls as type and position. Level 1 has no obstacle for the opponent.
    const std::vector<LevelRow> expected = {
        {{0}, {}, true, {}},
        {{6, 0, 1}, {0, 1, 0}, true, {}},
        {{0, 1, 0}, {4, 1, 4}, false, {}},
        {{1, 8, 1}, {1, 1, 6}, true, {}},
        {{0, 1}, {3, 1, 3, 1}, false, {}},
        {{0, 1, 0}, {1, 0, 1}, false, Walls{{1, 36.f}, {0, 68.f}, {1, 100.f}}},
        {{1, 5, 1, 5}, {1, 5, 1, 5}, true, {}},
        {{2, 5, 1, 2}, {2, 1, 4, 2}, false, {}},
        {{1, 1, 2}, {1, 1, 2}, true, Walls{{2, 36.f}, {2, 52.f}, {2, 108.f}}},
        {{2, 4, 3, 2}, {2, 5, 0, 0}, false, Walls{{2, 36.f}, {2, 52.f}, {0, 68.f}}},
    };
    const ABTestingConfig ab = Config({});
    for (int32_t level = 1; level <= 10; ++level)
    {
        const std::optional<LevelRow> row = LevelTables::HandMadeRow(ab, level);
        // ASSERT ends the test here, since reading an empty optional in the next step would be
        // undefined.
        ASSERT_TRUE(row.has_value()) << level;
        EXPECT_EQ(*row, expected[size_t(level - 1)]) << "level " << level;
    }
    // Levels above T and below 1 have no row, and both give an empty optional.
    EXPECT_FALSE(LevelTables::HandMadeRow(ab, 11).has_value());
    EXPECT_FALSE(LevelTables::HandMadeRow(ab, 0).has_value());
}

TEST(LevelTables, TableChoiceAndItsDifferences)
{
    struct Case
    {
        const char* what;
        Flags flags;
        int32_t level;
        std::vector<int32_t> player, opponent;
        bool playerFirst;
    };
    // The churn fix turns the player's last obstacle on levels 3 and 6 from 0 into 5. Where two
    // table flags are set, the row tells which one won: level 2 gives 6, 0, 1 with curves but 0,
    // 1, 0 with newLevels alone, so curves come first.
    const Case cases[] = {
        {"churn fix, level 3", {.fixChurn = true}, 3, {0, 1, 5}, {4, 1, 4}, false},
        {"churn fix, level 6", {.fixChurn = true}, 6, {0, 1, 5}, {1, 0, 1}, false},
        {"churn fix leaves level 4", {.fixChurn = true}, 4, {1, 8, 1}, {1, 1, 6}, true},
        {"curves, level 5", {.curves = true}, 5, {10, 1}, {3, 1, 3, 1}, false},
        {"curves, level 7", {.curves = true}, 7, {1, 9, 1, 5}, {9, 1, 1, 5}, false},
        {"curves, level 3 with the churn fix",
         {.curves = true, .fixChurn = true},
         3,
         {0, 1, 5},
         {4, 1, 4},
         false},
        {"curves before new levels", {.curves = true, .newLevels = true}, 2, {6, 0, 1}, {0, 1, 0}, true},
        {"new levels, level 2", {.newLevels = true}, 2, {0, 1, 0}, {0, 1, 0}, true},
        {"new levels, level 14", {.newLevels = true}, 14, {3, 6, 1}, {2, 4, 5, 7}, false},
        {"new levels before new levels and obstacles",
         {.newLevels = true, .newLevelsNewObstacles = true},
         4,
         {3, 0, 1},
         {1, 3},
         true},
        {"new levels and obstacles, level 2", {.newLevelsNewObstacles = true}, 2, {1, 0}, {1, 0}, true},
        {"new levels and obstacles, level 21",
         {.newLevelsNewObstacles = true},
         21,
         {11, 6, 2},
         {10, 1, 10},
         true},
        {"new levels and obstacles, level 25",
         {.newLevelsNewObstacles = true},
         25,
         {2, 6, 3, 0},
         {9, 1, 7},
         true},
        {"new obstacles use the classic table", {.newObstacles = true}, 8, {2, 5, 1, 2}, {2, 1, 4, 2}, false},
    };
    for (const Case& c : cases)
    {
        const std::optional<LevelRow> row = LevelTables::HandMadeRow(Config(c.flags), c.level);
        ASSERT_TRUE(row.has_value()) << c.what;
        EXPECT_EQ(row->player, c.player) << c.what;
        EXPECT_EQ(row->opponent, c.opponent) << c.what;
        EXPECT_EQ(row->playerFirst, c.playerFirst) << c.what;
    }
    EXPECT_EQ(LevelTables::HandMadeRow(Config({.newLevels = true}), 8)->middleWalls,
              (Walls{{0, 20.f}, {0, 64.f}, {2, 96.f}}));
    EXPECT_EQ(LevelTables::HandMadeRow(Config({.newLevelsNewObstacles = true}), 16)->middleWalls,
              (Walls{{0, 60.f}}));
    // The row counts equal T under the same flags, 14 and 25, so every level up to T finds a row
    // in these two setups.
    EXPECT_EQ(LevelTables::HandMade(Config({.newLevels = true})).size(), 14u);
    EXPECT_EQ(LevelTables::HandMade(Config({.newLevelsNewObstacles = true})).size(), 25u);
}

TEST(LevelTables, EstimatesCoverTheBanksTheyDescribe)
{
    // One length per template. The numbers drawn for a track index these lists, so a bank that
    // grows needs a new length as well.
    EXPECT_EQ(LevelTables::PlayerLengths(false).size(), 12u);
    EXPECT_EQ(LevelTables::OpponentLengths(false).size(), 11u);
    EXPECT_EQ(LevelTables::PlayerLengths(true).size(), 11u);
    EXPECT_EQ(LevelTables::OpponentLengths(true).size(), 10u);
    const std::vector<float>& candidates = LevelTables::MiddleWallCandidates();
    // ASSERT guards front and back, which need a vector that is not empty.
    ASSERT_EQ(candidates.size(), 15u);
    EXPECT_EQ(candidates.front(), 36.f);
    EXPECT_EQ(candidates.back(), 260.f);
}
