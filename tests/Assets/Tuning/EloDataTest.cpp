/*
 * Checks the rating arithmetic and the list under it in memory, with no file or scene involved.
 * CalculateElo works on results already in the list, so a result is appended first and the rating
 * is computed afterwards.
 */
#include "Assets/scripts/Tuning/EloData.h"

#include <gtest/gtest.h>

namespace
{
// Sets the rating after the results and just before the one calculation, so `elo` is the rating
// that the step starts from.
EloData After(std::vector<bool> results, float elo)
{
    EloData data;
    for (bool r : results)
        data.listOfWin.Add(r);
    data.elo = elo;
    data.CalculateElo();
    return data;
}
} // namespace

TEST(EloData, ANewRecordHasNoResultsAndTheMiddleRating)
{
    EloData data;
    EXPECT_TRUE(data.listOfWin.Empty());
    EXPECT_EQ(data.elo, 0.5f);
}

TEST(EloData, CalculateEloFollowsTheShareOfWinsAndTheNewestResult)
{
    const bool W = true, L = false;
    struct Case
    {
        const char* what;
        std::vector<bool> results; // newest last, already appended
        float before;
        float after;
    };
    // A clean run moves the rating by 0.2. Otherwise a win adds 0.1 when wins exceed 60 %, and a
    // loss takes 0.1 when they are below half. Both limits are strict: 3 of 5 is exactly 60 % and
    // changes nothing.
    const Case cases[] = {
        {"first win: clean run", {W}, 0.5f, 0.5f + 0.2f},
        {"4 of 5 wins, last a win", {W, W, L, W, W}, 0.5f, 0.5f + 0.1f},
        {"3 of 5 wins is not more than 60 %", {W, L, W, L, W}, 0.5f, 0.5f},
        {"1 of 5 wins, last a loss", {L, L, W, L, L}, 0.5f, 0.5f - 0.1f},
        {"half wins, last a loss: no change", {W, W, L, L}, 0.5f, 0.5f},
        {"clean loss run", {L, L, L}, 0.5f, 0.5f - 0.2f},
        {"a win with few wins: no change", {L, L, L, W}, 0.5f, 0.5f},
        {"a loss with many wins: no change", {W, W, W, L}, 0.5f, 0.5f},
        {"clamped at 1", {W, W}, 0.95f, 1.0f},
        {"clamped at 0", {L}, 0.1f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(After(c.results, c.before).elo, c.after) << c.what;
}

TEST(EloData, TheListGrowsAndShrinksLikeDotNets)
{
    GenericList<bool> list;
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(true);
    EXPECT_EQ(list.Capacity(), 4);
    for (int i = 0; i < 4; ++i)
        list.Add(i % 2 == 0);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Capacity(), 8);
    list.RemoveAt(0);
    EXPECT_EQ(list.ToVector(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(list.Capacity(), 8);
    // Five calls of Add and one RemoveAt make 6.
    EXPECT_EQ(list.Version(), 6);
    EXPECT_FALSE(list.Back());
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(list.Items(), std::vector<bool>(8, false));
}
