/*
 * The phases of a delay, stored as 32-bit integers with fixed values.
 */
#pragma once
#include <cstdint>

namespace QuenloPackages::Tech
{
enum class DelayState : int32_t
{
    Undefined = 0,
    WaitToStart = 1,
    Running = 2,
    Paused = 3,
    End = 4,
};
} // namespace QuenloPackages::Tech
