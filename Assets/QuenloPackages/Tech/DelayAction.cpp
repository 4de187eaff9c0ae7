#include "Assets/QuenloPackages/Tech/DelayAction.h"

namespace QuenloPackages::Tech
{
DelayAction& DelayAction::SetAction(std::function<void()> action)
{
    m_Action = std::move(action);
    return *this;
}

DelayAction& DelayAction::SetDelay(float seconds)
{
    Delay::SetDelay(seconds);
    return *this;
}

void DelayAction::OnTimeOut()
{
    // The state stays as it is; destroying the object ends the timer.
    Platform::Handle<DelayAction> self(this);
    OnDelayCompleted.Invoke();
    if (!self)
        return;
    OnActionStart.Invoke();
    if (!self)
        return;
    // A copy: the action may reconfigure this delay while it runs.
    if (auto action = m_Action)
        action();
    if (!self)
        return;
    OnActionCompleted.Invoke();
    if (self)
        DestroySelf();
}
} // namespace QuenloPackages::Tech
