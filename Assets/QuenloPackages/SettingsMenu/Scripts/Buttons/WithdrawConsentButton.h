#pragma once
// Opens the publisher SDK's consent settings and closes the pop-up. Shown only where consent
// rules apply to the player: at each enable it asks the SDK, and the answer shows or hides it.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ButtonHandler.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class WithdrawConsentButton : public ButtonHandler
{
public:
    void Refresh() override;
    void OnButtonClicked() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
