/*
 * Visibility follows an SDK query answered through a callback; until that runs, the row part keeps
 * its last state.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/WithdrawConsentButton.h"

#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"
#include "Platform/Sdk/SdkLocator.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void WithdrawConsentButton::Refresh()
{
    // Without an SDK the flag is not touched, so the row part stays as it was.
    if (!Platform::Sdk::SdkLocator::IsInstalled())
        return;
    // The answer may come after this button is gone; it then changes nothing.
    Platform::Sdk::SdkLocator::Publisher().QueryConsentApplies(
        [self = Platform::Handle<WithdrawConsentButton>(this)](bool applies)
        {
            if (WithdrawConsentButton* button = self.Get())
                button->SetIsActive(applies);
        });
}

void WithdrawConsentButton::OnButtonClicked()
{
    if (Platform::Sdk::SdkLocator::IsInstalled())
        Platform::Sdk::SdkLocator::Publisher().OpenConsentSettings(nullptr);
    // Runs with or without an SDK, so a click closes the pop-up either way.
    if (PopUpSettings* popUp = PopUpSettings::Instance())
        popUp->Hide();
}
} // namespace QuenloPackages::Tech::SettingsMenu
