#pragma once
// Makes delays, each on a new scene object named "Delayer : Pending", not yet begun.
#include "Assets/QuenloPackages/Tech/Delay.h"
#include "Assets/QuenloPackages/Tech/DelayAction.h"

#include <functional>

namespace QuenloPackages::Tech
{
class DelayManager
{
public:
    /// A delay that runs `action` after `delay` seconds once begun. Valid until its object is
    /// destroyed (at the end of the frame of its time-out, skip or cancel).
    static DelayAction& CreateDelayer(std::function<void()> action, float delay);
    /// A plain delay without action.
    static Delay& CreateDelayer(float delay);
};
} // namespace QuenloPackages::Tech
