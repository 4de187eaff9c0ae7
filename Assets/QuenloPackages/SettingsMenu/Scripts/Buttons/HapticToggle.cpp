/*
 * Passes hapticsOn to SavedSwitch as a member pointer for both showing and saving.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/HapticToggle.h"

#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SavedSwitch.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void HapticToggle::Refresh()
{
    SetIsActive(true);
    // A differing state fires OnButtonClicked, which saves the same value again.
    SavedSwitch::Show(m_Toggle.Get(), &PlayDataSP::hapticsOn);
}

void HapticToggle::OnButtonClicked(bool _IsSelected)
{
    SavedSwitch::Write(&PlayDataSP::hapticsOn, _IsSelected);
}
} // namespace QuenloPackages::Tech::SettingsMenu
