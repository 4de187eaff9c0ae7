#pragma once
#include <cstdint>

/// Whether a middle wall may overlap an obstacle along the track.
enum class AutorizeWalls : int32_t
{
    Yes = 0,
    No = 1,
};
