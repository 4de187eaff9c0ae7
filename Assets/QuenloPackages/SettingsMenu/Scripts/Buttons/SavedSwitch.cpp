/*
 * Reaches one bool of the player data through a member pointer, so callers choose only the field.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SavedSwitch.h"

namespace QuenloPackages::Tech::SettingsMenu::SavedSwitch
{
void Show(Platform::Toggle* toggle, Setting setting)
{
    // Does nothing without a toggle or player data.
    if (PlayDataSP* saved = PlayDataSP::control.Get(); toggle && saved)
        toggle->SetIsOn(saved->*setting);
}

void Write(Setting setting, bool value)
{
    if (PlayDataSP* saved = PlayDataSP::control.Get())
    {
        saved->*setting = value;
        saved->Save();
    }
}
} // namespace QuenloPackages::Tech::SettingsMenu::SavedSwitch
