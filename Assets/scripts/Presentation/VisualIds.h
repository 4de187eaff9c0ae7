#pragma once
// The bank ids and floor variant chosen for a cohort.
#include <cstdint>

class VisualIds
{
public:
    int32_t playerObstacle = 0;
    int32_t opponentObstacle = 0;
    int32_t middleWall = 0;
    /// Rounded floor and finish platform (entry 1) instead of the plain ones (entry 0).
    bool roundedTrack = false;

    bool operator==(const VisualIds&) const = default;
};
