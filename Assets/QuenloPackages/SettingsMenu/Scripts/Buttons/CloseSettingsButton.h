#pragma once
// Fades the settings pop-up out.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ButtonHandler.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class CloseSettingsButton : public ButtonHandler
{
public:
    void OnButtonClicked() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
