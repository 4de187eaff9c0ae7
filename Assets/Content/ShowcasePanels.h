#pragma once
// For the sandbox: once the scene has started, shows the settings screen with its small pop-up
// open, the full settings pop-up, or a toast, so one screenshot shows them as a player sees them.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"
#include "Assets/QuenloPackages/Tech/UI/ToastManager.h"
#include "Assets/scripts/UI/MenuSettings.h"
#include "Assets/scripts/UI/Screen/SettingsScreen.h"
#include "Platform/Core/Component.h"

#include <string>

class ShowcasePanels final : public Platform::Component
{
public:
    bool openCorner = false;
    bool openSettings = false;
    std::string toastMessage;

    void Start() override
    {
        using QuenloPackages::Tech::SettingsMenu::PopUpSettings;
        if (SettingsScreen* screen = SettingsScreen::Instance(); screen && openCorner)
        {
            screen->Show("Assets/Content/ShowcasePanels");
            if (MenuSettings* menu = screen->GetGameObject().GetComponent<MenuSettings>())
                menu->SettingsButton();
        }
        if (PopUpSettings* popUp = PopUpSettings::Instance(); popUp && openSettings)
            popUp->Show("Assets/Content/ShowcasePanels");
        if (!toastMessage.empty())
            QuenloPackages::Tech::UI::ToastManager::NewToast(toastMessage);
    }
};
