#pragma once
// The switch of the saved hapticsOn: it shows the saved value at each enable, and a change is
// saved at once.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ToggleHandler.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class HapticToggle : public ToggleHandler
{
public:
    void Refresh() override;
    void OnButtonClicked(bool _IsSelected) override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
