/*
 * Connects the button on the same object to OnButtonClicked in Initialize and disconnects it in
 * OnDestroy.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ButtonHandler.h"

#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void ButtonHandler::Initialize()
{
    m_Button = Platform::Handle<Platform::Button>(GetGameObject().GetComponent<Platform::Button>());
    if (Platform::Button* button = m_Button.Get())
        button->onClick.Add(this, &ButtonHandler::OnButtonClicked);
}

void ButtonHandler::OnDestroy()
{
    // The binding must name the same object and method as the Add in Initialize to match it.
    // Nothing is done when the button is already gone.
    if (Platform::Button* button = m_Button.Get())
        button->onClick.Remove(Platform::Delegate<>::Bind(this, &ButtonHandler::OnButtonClicked));
}
} // namespace QuenloPackages::Tech::SettingsMenu
