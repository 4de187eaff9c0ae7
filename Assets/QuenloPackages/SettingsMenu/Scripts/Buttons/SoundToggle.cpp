/*
 * Binds the toggle to soundOn: Refresh reads the saved value, OnButtonClicked writes the new one.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SoundToggle.h"

#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SavedSwitch.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void SoundToggle::Refresh()
{
    SetIsActive(true);
    // May call OnButtonClicked, which writes back the value just read.
    SavedSwitch::Show(m_Toggle.Get(), &PlayDataSP::soundOn);
}

void SoundToggle::OnButtonClicked(bool _IsSelected)
{
    SavedSwitch::Write(&PlayDataSP::soundOn, _IsSelected);
}
} // namespace QuenloPackages::Tech::SettingsMenu
