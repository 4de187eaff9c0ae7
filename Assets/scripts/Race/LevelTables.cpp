/*
 * Holds the fixed level data and picks from it by test switches and level number. Threshold gives
 * the last level that serves as its own seed level; past it, SeedLevel walks the list chosen by
 * SeedLevels, then falls back to the level plus 1000. HandMadeRow takes its row from the table
 * chosen by HandMade. Levels count from 1 and table positions from 0. The tables are static
 * locals, built on first use and handed out by const reference, while HandMadeRow gives back a
 * copy.
 */
#include "Assets/scripts/Race/LevelTables.h"

#include "Assets/scripts/Tuning/ABTestingConfig.h"

namespace
{
using MiddleWalls = std::vector<LevelRow::MiddleWall>;

// The braces fill LevelRow by position, so the order here has to follow its field order; swapping
// the two track fields there would still compile and exchange the tracks. Leaving out `walls`
// gives a level without middle walls.
LevelRow Row(std::vector<int32_t> player, std::vector<int32_t> opponent, bool playerFirst,
             MiddleWalls walls = {})
{
    return LevelRow{std::move(player), std::move(opponent), playerFirst, std::move(walls)};
}

// Position is the level number minus one, so inserting a row renumbers every level after it. The
// row count of 10 equals the default threshold. Level 1 has an empty opponent list. Each wall pair
// is type, then z.
const std::vector<LevelRow>& Classic()
{
    static const std::vector<LevelRow> rows = {
        Row({0}, {}, true),
        Row({6, 0, 1}, {0, 1, 0}, true),
        Row({0, 1, 0}, {4, 1, 4}, false),
        Row({1, 8, 1}, {1, 1, 6}, true),
        Row({0, 1}, {3, 1, 3, 1}, false),
        Row({0, 1, 0}, {1, 0, 1}, false, {{1, 36.f}, {0, 68.f}, {1, 100.f}}),
        Row({1, 5, 1, 5}, {1, 5, 1, 5}, true),
        Row({2, 5, 1, 2}, {2, 1, 4, 2}, false),
        Row({1, 1, 2}, {1, 1, 2}, true, {{2, 36.f}, {2, 52.f}, {2, 108.f}}),
        Row({2, 4, 3, 2}, {2, 5, 0, 0}, false, {{2, 36.f}, {2, 52.f}, {0, 68.f}}),
    };
    return rows;
}

// The classic table with the curved templates on levels 5 and 7.
const std::vector<LevelRow>& Curves()
{
    static const std::vector<LevelRow> rows = []
    {
        // Works on a copy, so the classic rows stay as they are for callers that have the switch
        // off.
        std::vector<LevelRow> table = Classic();
        // Index 4 is level 5: only the player's list differs from the classic row, {10, 1} in
        // place of {0, 1}.
        table[4] = Row({10, 1}, {3, 1, 3, 1}, false);
        table[6] = Row({1, 9, 1, 5}, {9, 1, 1, 5}, false);
        return table;
    }();
    return rows;
}

// Its 14 rows match the threshold Threshold returns for this switch; adding or removing a row
// means changing that number too.
const std::vector<LevelRow>& NewLevels()
{
    static const std::vector<LevelRow> rows = {
        Row({0}, {}, true),
        Row({0, 1, 0}, {0, 1, 0}, true),
        Row({0, 1}, {4, 1, 4}, false),
        Row({3, 0, 1}, {1, 3}, true),
        Row({6, 0, 6}, {0, 1, 0}, true),
        Row({0, 1}, {0, 1}, true, {{1, 36.f}, {0, 67.f}}),
        Row({1, 5, 1, 5}, {1, 5, 1, 5}, true),
        Row({0, 6, 1}, {3, 4, 4}, true, {{0, 20.f}, {0, 64.f}, {2, 96.f}}),
        Row({2, 1, 2}, {2, 1, 1, 2}, false, {{2, 38.f}, {2, 70.f}, {0, 104.f}}),
        Row({0, 5, 5}, {5, 3, 3, 4}, false),
        Row({1, 7, 1, 2}, {1, 6, 1, 2}, true),
        Row({1, 3, 0}, {1, 1, 0}, true, {{2, 40.f}, {2, 56.f}, {2, 108.f}}),
        Row({1, 8, 1, 8}, {7, 1, 7, 1}, true),
        Row({3, 6, 1}, {2, 4, 5, 7}, false, {{0, 68.f}, {2, 100.f}}),
    };
    return rows;
}

// Its 25 rows match the threshold of 25. Player index 11 and opponent index 10 occur here, the
// last entries of the plain length lists, so a higher index needs a longer list.
const std::vector<LevelRow>& NewLevelsNewObstacles()
{
    static const std::vector<LevelRow> rows = {
        Row({0}, {}, true),
        Row({1, 0}, {1, 0}, true),
        Row({0, 3}, {0, 0}, false),
        Row({0, 1, 4}, {4, 1, 0}, false),
        Row({0, 0}, {3, 1, 4}, false),
        Row({9, 1, 1}, {8, 1, 0}, false, {{2, 80.f}}),
        Row({1, 9}, {1, 0, 0}, false, {{0, 36.f}, {1, 68.f}}),
        Row({0, 9, 0}, {1, 0, 8}, true),
        Row({2, 1, 4}, {2, 1}, true, {{2, 52.f}, {2, 78.f}}),
        Row({1, 2, 9}, {0, 1, 2}, true, {{1, 20.f}}),
        Row({6, 0, 2}, {6, 1, 0}, true),
        Row({0, 6, 5}, {1, 6, 2, 1}, false),
        Row({5, 0, 0}, {2, 1, 8}, false, {{1, 50.f}}),
        Row({2, 3, 6, 5}, {1, 1, 0}, true),
        Row({0, 7, 2, 1}, {0, 4, 1, 2}, true),
        Row({10, 1, 0, 9}, {9, 2, 1}, true, {{0, 60.f}}),
        Row({4, 3, 0}, {1, 1, 9}, true, {{2, 30.f}}),
        Row({2, 6, 5, 9}, {0, 9, 1}, true),
        Row({7, 0, 1}, {1, 8, 2}, false),
        Row({0, 10, 3}, {1, 2, 9}, false),
        Row({11, 6, 2}, {10, 1, 10}, true),
        Row({5, 0, 11}, {10, 2}, true),
        Row({0, 2, 1}, {6, 9, 4}, false, {{1, 86.f}}),
        Row({8, 9, 11}, {7, 10}, false),
        Row({2, 6, 3, 0}, {9, 1, 7}, true, {{2, 50.f}}),
    };
    return rows;
}
} // namespace

int32_t LevelTables::Threshold(const ABTestingConfig& ab)
{
    if (ab.newLevels)
        return 14;
    if (ab.newLevelsNewObstacles)
        return 25;
    return 10;
}

// The first switch that is set wins, in the order tested below. Order within a list matters: the
// first entry belongs to the first level past the threshold, so sorting a list would change which
// seed level each level gets.
const std::vector<int32_t>& LevelTables::SeedLevels(const ABTestingConfig& ab)
{
    static const std::vector<int32_t> curves = {
        28, 41, 57, 76, 83, 94, 97, 11, 18, 19, 20, 23, 24, 26, 27, 29, 31, 32, 33, 34, 35, 37,
        38, 40, 42, 44, 45, 47, 49, 50, 51, 52, 53, 55, 56, 59, 60, 61, 62, 63, 64, 65, 67, 68,
        69, 71, 72, 73, 74, 75, 77, 78, 80, 82, 84, 85, 86, 87, 90, 91, 92, 95, 96, 98, 99};
    static const std::vector<int32_t> newObstacles = {100, 19, 72, 53, 73,  647, 26, 102,
                                                      459, 30, 15, 11, 125, 16,  685};
    static const std::vector<int32_t> newLevels = {
        57, 76, 83, 18, 19, 23, 24, 26, 29, 31, 32, 33, 35, 37, 38, 42, 44, 45, 47, 49, 51, 52, 53, 60, 61,
        63, 64, 67, 68, 71, 72, 73, 74, 75, 77, 78, 80, 82, 84, 85, 86, 87, 90, 91, 92, 95, 96, 98, 99};
    // Being empty, it sends every level past the threshold straight to the plus-1000 rule: level
    // 26 gets 1026.
    static const std::vector<int32_t> none;
    static const std::vector<int32_t> classic = {
        28, 30, 41, 57, 76, 83, 94, 97, 11, 10, 18, 19, 20, 23, 24, 26, 27, 29, 31, 32, 33, 34, 35,
        37, 38, 40, 42, 44, 45, 47, 49, 50, 51, 52, 53, 55, 56, 59, 60, 61, 62, 63, 64, 65, 67, 68,
        69, 71, 72, 73, 74, 75, 77, 78, 80, 82, 84, 85, 86, 87, 90, 91, 92, 95, 96, 98, 99};
    if (ab.curves)
        return curves;
    if (ab.newObstacles)
        return newObstacles;
    if (ab.newLevels)
        return newLevels;
    if (ab.newLevelsNewObstacles)
        return none;
    return classic;
}

// With no switch set the threshold is 10 and the list has 67 entries: level 10 gives 10, level 11
// gives 28, level 12 gives 30, level 77 gives 99 and level 78 gives 1078.
int32_t LevelTables::SeedLevel(const ABTestingConfig& ab, int32_t level)
{
    const int32_t threshold = Threshold(ab);
    if (level <= threshold)
        return level;
    const std::vector<int32_t>& table = SeedLevels(ab);
    if (int64_t(level) <= int64_t(threshold) + int64_t(table.size()))
        return table[size_t(level - threshold - 1)];
    // Wraps like the seed itself, so the largest saved level still has a seed level.
    return int32_t(uint32_t(level) + 1000u);
}

// The newObstacles switch has no branch here: on its own it uses the classic rows and changes only
// the seed list.
const std::vector<LevelRow>& LevelTables::HandMade(const ABTestingConfig& ab)
{
    if (ab.curves)
        return Curves();
    if (ab.newLevels)
        return NewLevels();
    if (ab.newLevelsNewObstacles)
        return NewLevelsNewObstacles();
    return Classic();
}

std::optional<LevelRow> LevelTables::HandMadeRow(const ABTestingConfig& ab, int32_t level)
{
    const std::vector<LevelRow>& table = HandMade(ab);
    // Testing for values below 1 first keeps zero and negative levels from turning into huge
    // unsigned numbers in the cast.
    if (level < 1 || size_t(level) > table.size())
        return std::nullopt;
    // A copy, because the change below must not reach the shared table.
    LevelRow row = table[size_t(level - 1)];
    // Only the classic and curves tables carry the churn fix, on levels 3 and 6.
    const bool churnTable = &table == &Classic() || &table == &Curves();
    // Replaces the player's {0, 1, 0} with {0, 1, 5} on both levels; the opponent's list, the
    // placing order and the middle walls stay.
    if (ab.fixChurnLvl3and6 && churnTable && (level == 3 || level == 6))
        row.player = {0, 1, 5};
    return row;
}

// One length per template index. The two tracks number their templates differently from index 6
// on: 6 is 35 long here but 30 for the opponent, so the lists can't be exchanged.
const std::vector<float>& LevelTables::PlayerLengths(bool curves)
{
    static const std::vector<float> plain = {20, 25, 10, 20, 26, 9, 35, 30, 14, 20, 20, 20};
    static const std::vector<float> curved = {20, 25, 10, 20, 26, 9, 35, 30, 14, 10, 10};
    return curves ? curved : plain;
}

const std::vector<float>& LevelTables::OpponentLengths(bool curves)
{
    static const std::vector<float> plain = {20, 25, 10, 20, 26, 9, 30, 14, 20, 20, 20};
    // One entry shorter than the plain list, ending at index 9, the highest opponent index in the
    // curves table.
    static const std::vector<float> curved = {20, 25, 10, 20, 26, 9, 30, 14, 10, 10};
    return curves ? curved : plain;
}

// Fifteen positions 16 apart, from 36 to 260. Hand-made walls need not lie on this grid; some
// stand at 67 or 108.
const std::vector<float>& LevelTables::MiddleWallCandidates()
{
    static const std::vector<float> candidates = []
    {
        std::vector<float> z;
        for (int i = 0; i < 15; ++i)
            z.push_back(36.f + 16.f * float(i));
        return z;
    }();
    return candidates;
}
