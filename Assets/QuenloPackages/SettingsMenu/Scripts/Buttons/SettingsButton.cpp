/*
 * Awake prepares a hidden pop-up if none exists, and later clicks show it.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SettingsButton.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void SettingsButton::Awake()
{
    // The base call runs Initialize, so it comes before the returns that leave this button without
    // a pop-up.
    ButtonHandler::Awake();
    if (PopUpSettings::Instance())
        return;
    Platform::GameObject* canvas = Platform::Templates::Instantiate(m_SettingsCanvasPrefab);
    if (!canvas)
        return;
    // A canvas without a pop-up leaves the handle empty.
    m_PopUpSettings = Platform::Handle<PopUpSettings>(canvas->GetComponentInChildren<PopUpSettings>(true));
    if (PopUpSettings* popUp = m_PopUpSettings.Get())
        popUp->Hide();
}

void SettingsButton::OnButtonClicked()
{
    if (PopUpSettings* popUp = m_PopUpSettings.Get())
        popUp->Show(CallerPath);
}
} // namespace QuenloPackages::Tech::SettingsMenu
