/*
 * Subscribes the virtual OnButtonClicked to the toggle, so a change reaches the derived class's
 * override; without a toggle nothing is hooked up.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ToggleHandler.h"

#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void ToggleHandler::Initialize()
{
    m_Toggle = Platform::Handle<Platform::Toggle>(GetGameObject().GetComponent<Platform::Toggle>());
    if (Platform::Toggle* toggle = m_Toggle.Get())
        toggle->onValueChanged.Add(this, &ToggleHandler::OnButtonClicked);
}

void ToggleHandler::OnDestroy()
{
    // The same object and method as in Initialize identify the subscription to remove.
    if (Platform::Toggle* toggle = m_Toggle.Get())
        toggle->onValueChanged.Remove(Platform::Delegate<bool>::Bind(this, &ToggleHandler::OnButtonClicked));
}
} // namespace QuenloPackages::Tech::SettingsMenu
