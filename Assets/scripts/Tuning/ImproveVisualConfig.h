#pragma once
// The visual choices of one cohort. The three bank ids and RoundedTrack count only when the
// A/B flag improveVisual is set.
#include <cstdint>

class ImproveVisualConfig
{
public:
    int32_t IdBackground = 1;
    int32_t IdPlayerObstacle = 0;
    int32_t IdOpponentObstacle = 0;
    int32_t IdMiddleWall = 0;
    bool RoundedTrack = true;
    bool Ragdoll = true;
    bool BetterWater = false;
    bool VisualAiming = false;

    bool operator==(const ImproveVisualConfig&) const = default;
};
