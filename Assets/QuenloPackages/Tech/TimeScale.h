#pragma once
#include <cstdint>

namespace QuenloPackages::Tech
{
/// Which clock a delay counts: game time (slowed or stopped by the time scale) or real time.
enum class TimeScale : int32_t
{
    Scaled = 0,
    Unscaled = 1,
};
} // namespace QuenloPackages::Tech
