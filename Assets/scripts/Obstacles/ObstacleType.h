#pragma once
#include <cstdint>

/// Whether an obstacle blocks one track or spans both (then centred on the player's track).
enum class ObstacleType : int32_t
{
    Solo = 0,
    Shared = 1,
};
