#pragma once
// Follows one racer along its track's obstacles and tells, as it leaves each one (or as the race
// ends inside one), how long it took and how much of that a free run at its base speed would not
// have: the time an obstacle cost it, whatever held it there (a closed door, a stun, a belt).
#include "Assets/scripts/Race/LevelLayout.h"

#include <functional>
#include <vector>

class ObstacleCrossings
{
public:
    /// The obstacle, the seconds spent over its floor box and the seconds of those lost.
    using Report =
        std::function<void(const LevelLayout::PlacedObstacle& obstacle, double seconds, double lost)>;

    /// A new race on `track`'s obstacles.
    void Start(const std::vector<LevelLayout::PlacedObstacle>& track);
    /// The racer is at `z` at game time `now`, running free at `baseSpeed`.
    void Follow(float z, double now, float baseSpeed, const Report& report);
    /// The race ended: reports the obstacle the racer is still in, if any.
    void Stop(float z, double now, float baseSpeed, const Report& report);

private:
    void Leave(float z, double now, float baseSpeed, const Report& report);

    std::vector<LevelLayout::PlacedObstacle> m_track;
    int m_inside = -1; // index in m_track, -1: between obstacles
    double m_since = 0.0;
};
