/*
 * Opens and closes the settings pop-up and switches the saved haptics choice, with a button image
 * that follows it. b_menuSettingsOn tracks whether the pop-up is open; OnEnable resets both to
 * closed, so the next SettingsButton press opens it.
 */
#include "Assets/scripts/UI/MenuSettings.h"

#include "Assets/scripts/Race/PlayDataSP.h"

void MenuSettings::OnEnable()
{
    if (Platform::GameObject* popUp = menuSettings.Get(); popUp && popUp->ActiveSelf())
        popUp->SetActive(false);
    b_menuSettingsOn = false;
}

void MenuSettings::SettingsButton()
{
    b_menuSettingsOn = !b_menuSettingsOn;
    Platform::GameObject* popUp = menuSettings.Get();
    if (!popUp)
        return;
    if (!b_menuSettingsOn)
    {
        popUp->SetActive(false);
        return;
    }
    popUp->SetActive(true);
    SetMenu();
}

void MenuSettings::SetMenu()
{
    Platform::Image* image = buttonVibrationImg.Get();
    PlayDataSP* saved = PlayDataSP::control.Get();
    if (!image || !saved)
        return;
    image->SetSprite(saved->hapticsOn ? buttonVibrationImgActive : buttonVibrationImgInactive);
}

void MenuSettings::HapticButton()
{
    PlayDataSP* saved = PlayDataSP::control.Get();
    if (!saved)
        return;
    saved->hapticsOn = !saved->hapticsOn;
    // Stored on each press, so the choice does not wait for the pop-up to close.
    saved->Save();
    SetMenu();
}
