#pragma once
// A delay that runs a stored action when its time is up, then destroys its object.
#include "Assets/QuenloPackages/Tech/Delay.h"

#include <functional>

namespace QuenloPackages::Tech
{
class DelayAction : public Delay
{
public:
    Platform::Delegate<> OnActionStart;     // just before the action
    Platform::Delegate<> OnActionCompleted; // just after the action

    /// Any callable, UI button actions included.
    DelayAction& SetAction(std::function<void()> action);
    DelayAction& SetDelay(float seconds);

protected:
    void OnTimeOut() override;

    std::function<void()> m_Action;
};
} // namespace QuenloPackages::Tech
