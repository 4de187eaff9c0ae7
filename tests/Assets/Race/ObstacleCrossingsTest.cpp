/*
 * Feeds sampled runs through ObstacleCrossings and compares the time reported over each obstacle
 * with hand-computed values. Start takes the track, Follow takes one position per sample, and Stop
 * closes whatever is still being crossed when the race ends. The reports come back through a
 * callback that collects them in order.
 */
#include "Assets/scripts/Race/ObstacleCrossings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Reported
{
    std::string name;
    double seconds;
    double lost;
};

LevelLayout::PlacedObstacle Placed(const char* name, const char* kind, float zMin, float zMax)
{
    LevelLayout::PlacedObstacle placed;
    placed.name = name;
    placed.kind = kind;
    placed.zMin = zMin;
    placed.zMax = zMax;
    return placed;
}

// A runner's way as (game time, z) samples, one a frame; the race ends at the last one.
struct Sample
{
    double t;
    float z;
};

// Runs at 5 units a second from z = `from` at time `start` for `seconds`, sampled every 0.1 s.
void RunFree(std::vector<Sample>& way, double start, float from, double seconds)
{
    // The end time itself gets no sample, so the next piece of a way can begin there. The small
    // margin stops a product that rounds just below the end from adding one.
    for (int i = 0; i * 0.1 < seconds - 1e-9; ++i)
        way.push_back({start + i * 0.1, from + 5.f * float(i) * 0.1f});
}

std::vector<Reported> Follow(const std::vector<LevelLayout::PlacedObstacle>& track,
                             const std::vector<Sample>& way)
{
    std::vector<Reported> reported;
    const ObstacleCrossings::Report report = [&](const LevelLayout::PlacedObstacle& o, double s, double lost)
    {
        reported.push_back({o.name, s, lost});
    };
    ObstacleCrossings crossings;
    crossings.Start(track);
    for (const Sample& at : way)
        crossings.Follow(at.z, at.t, 5.f, report);
    // Repeats the last sample as the end of the race, so the way must not be empty.
    crossings.Stop(way.back().z, way.back().t, 5.f, report);
    return reported;
}
} // namespace

TEST(ObstacleCrossings, EachObstacleReportsTheTimeOverItsFloorAndWhatAFreeRunWouldNotHaveTaken)
{
    const std::vector<LevelLayout::PlacedObstacle> track = {
        Placed("Door_Player", "DOOR", 10.f, 20.f), Placed("Floor", "", 20.f, 30.f),
        Placed("Bouee_Player", "BOUEE", 30.f, 40.f), Placed("Conveyor_Player", "CONVEYOR_BELT", 40.f, 50.f)};
    struct Case
    {
        const char* what;
        std::vector<Sample> way;
        std::vector<Reported> expected;
    };
    std::vector<Case> cases;
    {
        Case free{"a free run past everything",
                  {},
                  {{"Door_Player", 2.0, 0.0}, {"Bouee_Player", 2.0, 0.0}, {"Conveyor_Player", 2.0, 0.0}}};
        // Sampling ends at z 59.5, past the last obstacle, and each 10 long floor takes 2 s at 5
        // units a second.
        RunFree(free.way, 0.0, 0.f, 12.0);
        cases.push_back(free);
    }
    {
        // Held 1.5 s at the door (z 15), then on; the race ends halfway over the buoys.
        Case held{"held at the door, the race ending over the buoys",
                  {},
                  {{"Door_Player", 3.5, 1.5}, {"Bouee_Player", 1.0, 0.0}}};
        RunFree(held.way, 0.0, 0.f, 3.0);
        for (int i = 0; i < 15; ++i)
            held.way.push_back({3.0 + i * 0.1, 15.f});
        // The last sample is at z 35, so the buoys get 5 units, or 1 s, and the conveyor is never
        // reached.
        RunFree(held.way, 4.5, 15.f, 4.1);
        cases.push_back(held);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<Reported> reported = Follow(track, c.way);
        ASSERT_EQ(reported.size(), c.expected.size());
        for (size_t i = 0; i < reported.size(); ++i)
        {
            EXPECT_EQ(reported[i].name, c.expected[i].name);
            // The tolerance covers one sampling step of 0.1 s plus rounding.
            EXPECT_NEAR(reported[i].seconds, c.expected[i].seconds, 0.11);
            EXPECT_NEAR(reported[i].lost, c.expected[i].lost, 0.11);
        }
    }
}
