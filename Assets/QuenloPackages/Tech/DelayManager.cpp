#include "Assets/QuenloPackages/Tech/DelayManager.h"

#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech
{
DelayAction& DelayManager::CreateDelayer(std::function<void()> action, float delay)
{
    DelayAction& d = Platform::GameObject::Create("Delayer : Pending").AddComponent<DelayAction>();
    d.SetAction(std::move(action));
    d.SetDelay(delay);
    return d;
}

Delay& DelayManager::CreateDelayer(float delay)
{
    Delay& d = Platform::GameObject::Create("Delayer : Pending").AddComponent<Delay>();
    d.SetDelay(delay);
    return d;
}
} // namespace QuenloPackages::Tech
