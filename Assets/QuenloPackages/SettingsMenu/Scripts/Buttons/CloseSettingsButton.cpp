/*
 * A click asks for the current pop-up at that moment, so with none present it does nothing.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/CloseSettingsButton.h"

#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void CloseSettingsButton::OnButtonClicked()
{
    if (PopUpSettings* popUp = PopUpSettings::Instance())
        popUp->Hide();
}
} // namespace QuenloPackages::Tech::SettingsMenu
