#pragma once
// The one-liner form of a delayed call:
//   ExtendedAction::Delay([] { ... }, 0.5f).Frequency(0.1f).Begin();
// The delay lives on its own object, so destroying the caller does not stop it: the action must
// tolerate running after its owner is gone.
#include "Assets/QuenloPackages/Tech/DelayAction.h"

#include <functional>

namespace QuenloPackages::Tech
{
class ExtendedAction
{
public:
    /// DelayManager::CreateDelayer(action, delay).
    static DelayAction& Delay(std::function<void()> action, float delay);
};
} // namespace QuenloPackages::Tech
