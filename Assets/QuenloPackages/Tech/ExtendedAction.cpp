/*
 * Forwards to DelayManager, moving the callable on so that its captures are not copied again here.
 */
#include "Assets/QuenloPackages/Tech/ExtendedAction.h"

#include "Assets/QuenloPackages/Tech/DelayManager.h"

namespace QuenloPackages::Tech
{
DelayAction& ExtendedAction::Delay(std::function<void()> action, float delay)
{
    return DelayManager::CreateDelayer(std::move(action), delay);
}
} // namespace QuenloPackages::Tech
