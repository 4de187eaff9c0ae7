/*
 * Checks how a level number, the scene's template counts and the A/B settings become obstacle
 * tracks and middle walls. Compose seeds the shared random sequence from the level, then either
 * copies a hand-made row, keeps the previous level's arrays, or draws new ones. Replay repeats
 * those draws from the same seed, so both the arrays and the state of the sequence afterwards can
 * be compared. The sequence is global, so its state has to be read before anything else seeds or
 * draws from it.
 */
#include "Assets/scripts/Race/LevelComposer.h"
#include "Assets/scripts/Race/LevelTables.h"
#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

namespace
{
using Platform::Random;

// Every scene made here shares one multiplier and one addend, so a level gets the same seed
// whichever template counts are passed.
LevelComposer::SceneData Scene(int32_t player = 12, int32_t opponent = 11, int32_t walls = 3)
{
    return LevelComposer::SceneData{player, opponent, walls, 7919, 12345};
}

// The generated draws replayed by hand in the order the generator must make them.
LevelComposition Replay(int32_t seed, const LevelComposer::SceneData& scene, bool curves)
{
    LevelComposition out;
    Random::InitState(seed);
    for (std::vector<int32_t>* track : {&out.obstacleTypePlayer, &out.obstacleTypeOpponent})
    {
        // The upper bound is exclusive, so this gives 4, the track size the last test expects. The
        // call is made all the same, because the replay has to mirror the generator call for call.
        const int32_t count = Random::Range(4, 5);
        const int32_t templates =
            track == &out.obstacleTypePlayer ? scene.playerTemplates : scene.opponentTemplates;
        for (int32_t i = 0; i < count; ++i)
            track->push_back(Random::Range(0, templates));
    }
    // The places depend on the length of the tracks just drawn, so walls can't be drawn before
    // them.
    const int32_t places = LevelComposer::MiddleWallPlaces(LevelComposer::EstimatedLength(out, curves));
    // This roll is made even when no place is allowed. Each place then takes one more roll, and a
    // type is drawn only when that roll succeeds, so a single differing result shifts everything
    // drawn after it.
    if (Random::Value() < 0.66f)
        for (int32_t i = 0; i < places; ++i)
            if (Random::Value() < 0.5f)
            {
                out.middleWallType.push_back(Random::Range(0, scene.middleWallTemplates));
                // The position is looked up by place and takes no draw.
                out.middleWallPosition.push_back(LevelTables::MiddleWallCandidates()[size_t(i)]);
            }
    return out;
}
} // namespace

TEST(LevelComposer, SeedIsSeedAddPlusSeedLevelTimesSeedMultIn32Bits)
{
    struct Case
    {
        int32_t level, mult, add, seed;
    };
    // Level 11 counts as 28, which gives 12345 + 221732 = 234077. In the wrapping case 5 *
    // 1000000000 + 7 exceeds 32 bits and leaves 705032711.
    const Case cases[] = {
        {1, 7919, 12345, 12345 + 7919},
        {11, 7919, 12345, 12345 + 28 * 7919}, // seeded as level 28
        {78, 7919, 12345, 12345 + 1078 * 7919},
        {5, 1000000000, 7, int32_t(uint32_t(7) + uint32_t(5000000000ull))}, // wraps around
        {3, -2, 0, -6},
    };
    for (const Case& c : cases)
    {
        const LevelComposition out = LevelComposer::Compose(
            c.level, ABTestingConfig{}, LevelComposer::SceneData{12, 11, 3, c.mult, c.add}, {});
        EXPECT_EQ(out.seed, c.seed) << c.level;
        Random::InitState(c.seed);
        const uint32_t expectedFirst = Random::NextUInt();
        // Rewinds to the same seed, so the number noted above can come up again after Compose only
        // if nothing was drawn in between.
        Random::InitState(c.seed);
        LevelComposer::Compose(c.level, ABTestingConfig{}, LevelComposer::SceneData{12, 11, 3, c.mult, c.add},
                               {});
        if (c.level <= 10) // hand-made: nothing is drawn, the sequence is where the seed put it
        {
            EXPECT_EQ(Random::NextUInt(), expectedFirst) << c.level;
        }
    }
}

TEST(LevelComposer, GeneratedLevelsDrawTracksThenMiddleWallsInOrder)
{
    struct Case
    {
        int32_t level;
        bool curves;
        LevelComposer::SceneData scene;
    };
    const Case cases[] = {
        {11, false, Scene()},          {12, false, Scene()},          {50, false, Scene()},
        {78, false, Scene()},          {10000, false, Scene()},       {11, true, Scene(11, 10, 3)},
        {300, true, Scene(11, 10, 3)}, {12, false, Scene(12, 11, 1)},
    };
    for (const Case& c : cases)
    {
        ABTestingConfig ab;
        ab.curves = c.curves;
        const LevelComposition out = LevelComposer::Compose(c.level, ab, c.scene, {});
        // Taken before Replay, which reseeds the same global sequence and would overwrite it.
        const Random::State after = Random::GetState();
        const LevelComposition expected = Replay(out.seed, c.scene, c.curves);
        EXPECT_FALSE(out.handMade) << c.level;
        EXPECT_TRUE(out.playerFirstPreference) << c.level;
        EXPECT_EQ(out.obstacleTypePlayer, expected.obstacleTypePlayer) << c.level;
        EXPECT_EQ(out.obstacleTypeOpponent, expected.obstacleTypeOpponent) << c.level;
        EXPECT_EQ(out.middleWallType, expected.middleWallType) << c.level;
        EXPECT_EQ(out.middleWallPosition, expected.middleWallPosition) << c.level;
        // Placement goes on from exactly where the composition stopped.
        EXPECT_EQ(after, Random::GetState()) << c.level;
    }
}

TEST(LevelComposer, MiddleWallPlacesAreTheCandidatesWellShortOfTheEstimatedLength)
{
    struct Case
    {
        float length;
        int32_t places;
    };
    // S − 24 must lie strictly above a candidate for it to count; the first one counted is given up.
    const Case cases[] = {{0.f, -1},  {60.f, -1},  {60.5f, 0},  {76.f, 0},    {76.5f, 1},  {100.f, 2},
                          {108.f, 2}, {108.5f, 3}, {284.f, 13}, {284.5f, 14}, {1000.f, 14}};
    // A length of 108 leaves 84, with 36, 52 and 68 strictly below it: three counted, less one, is
    // 2. At 108.5 the candidate at 84 counts too, giving 3. With none counted the result is -1,
    // which callers must treat as no place.
    for (const Case& c : cases)
        EXPECT_EQ(LevelComposer::MiddleWallPlaces(c.length), c.places) << c.length;

    LevelComposition level;
    level.obstacleTypePlayer = {0, 1, 2, 3};   // 20 + 25 + 10 + 20
    level.obstacleTypeOpponent = {5, 5, 7, 8}; // 9 + 9 + 14 + 20 (plain) or 9 + 9 + 14 + 10 (curves)
    // Both tracks are added up: 75 + 52 = 127 plain, and 75 + 42 = 117 with curves, where type 8
    // is 10 long instead of 20.
    EXPECT_FLOAT_EQ(LevelComposer::EstimatedLength(level, false), 127.f);
    EXPECT_FLOAT_EQ(LevelComposer::EstimatedLength(level, true), 117.f);
}

TEST(LevelComposer, GeneratedMiddleWallsStayOnTheCandidatesTheLengthAllows)
{
    int withWalls = 0;
    for (int32_t level = 11; level < 400; ++level)
    {
        const LevelComposition out = LevelComposer::Compose(level, ABTestingConfig{}, Scene(), {});
        const int32_t places = LevelComposer::MiddleWallPlaces(LevelComposer::EstimatedLength(out, false));
        ASSERT_EQ(out.middleWallType.size(), out.middleWallPosition.size());
        // The limit can be -1, so it is raised to 0 before the comparison.
        ASSERT_LE(int32_t(out.middleWallPosition.size()), std::max(places, 0)) << level;
        for (size_t i = 0; i < out.middleWallPosition.size(); ++i)
        {
            // The candidate at index places is the first one not allowed. The index can't be
            // negative here, since the size check above lets this loop run only when at least one
            // place exists.
            EXPECT_LT(out.middleWallPosition[i], LevelTables::MiddleWallCandidates()[size_t(places)])
                << level;
            EXPECT_GE(out.middleWallType[i], 0);
            EXPECT_LT(out.middleWallType[i], 3);
            if (i > 0)
            {
                // Strictly rising positions also mean that no candidate is used twice.
                EXPECT_LT(out.middleWallPosition[i - 1], out.middleWallPosition[i]) << level;
            }
        }
        withWalls += out.middleWallPosition.empty() ? 0 : 1;
    }
    // About two thirds of the levels draw walls, half the allowed places each.
    EXPECT_GT(withWalls, 150);
    EXPECT_LT(withWalls, 330);
}

TEST(LevelComposer, HandMadeRowsReplaceTheArraysAndLevelsUpToTWithoutARowKeepThePreviousOnes)
{
    // Values that no row checked below contains, so anything left over from here would show.
    LevelComposition previous;
    previous.obstacleTypePlayer = {9, 9};
    previous.middleWallType = {1};
    previous.middleWallPosition = {44.f};

    const LevelComposition six = LevelComposer::Compose(6, ABTestingConfig{}, Scene(), previous);
    EXPECT_TRUE(six.handMade);
    EXPECT_FALSE(six.playerFirstPreference);
    EXPECT_EQ(six.obstacleTypePlayer, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(six.middleWallType, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(six.middleWallPosition, (std::vector<float>{36.f, 68.f, 100.f}));

    // Level 1 has no middle walls, and the wall passed in must be cleared, not kept: an empty
    // entry in a row still replaces.
    const LevelComposition one = LevelComposer::Compose(1, ABTestingConfig{}, Scene(), previous);
    EXPECT_TRUE(one.obstacleTypeOpponent.empty());
    EXPECT_TRUE(one.middleWallType.empty());

    // Curves with new levels: T is 14 but the curves table stops at 10. Levels 11 to 14 keep
    // what the level before left, with the player first; level 15 is drawn.
    ABTestingConfig ab;
    ab.curves = true;
    ab.newLevels = true;
    // Two different predecessors show that the arrays come from whatever is passed in. The cast
    // gives both pointers one type, without which the list's type couldn't be deduced.
    for (const LevelComposition* before : {static_cast<const LevelComposition*>(&previous), &six})
        for (int32_t level : {11, 14})
        {
            SCOPED_TRACE(level);
            const LevelComposition kept = LevelComposer::Compose(level, ab, Scene(11, 10, 3), *before);
            EXPECT_TRUE(kept.handMade);
            // Only the arrays are kept: this is true even after level 6, whose own preference is
            // false.
            EXPECT_TRUE(kept.playerFirstPreference);
            // Up to T the level seeds as itself, so 11 stays 11 here, unlike the generated level
            // 11, which seeds as 28.
            EXPECT_EQ(kept.seedLevel, level);
            EXPECT_EQ(kept.obstacleTypePlayer, before->obstacleTypePlayer);
            EXPECT_EQ(kept.obstacleTypeOpponent, before->obstacleTypeOpponent);
            EXPECT_EQ(kept.middleWallType, before->middleWallType);
            EXPECT_EQ(kept.middleWallPosition, before->middleWallPosition);
        }
    const LevelComposition drawn = LevelComposer::Compose(15, ab, Scene(11, 10, 3), six);
    EXPECT_FALSE(drawn.handMade);
    // Level 6 has three player obstacles, so four show that the track was drawn and not kept.
    EXPECT_EQ(drawn.obstacleTypePlayer.size(), 4u);
    EXPECT_EQ(drawn.obstacleTypeOpponent.size(), 4u);
}
