#pragma once
// For the sandbox: opens the settings pop-up and, when given a message, shows a toast, once the
// scene has started, so one screenshot shows them as a player sees them.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"
#include "Assets/QuenloPackages/Tech/UI/ToastManager.h"
#include "Platform/Core/Component.h"

#include <string>

class ShowcasePanels final : public Platform::Component
{
public:
    bool openSettings = false;
    std::string toastMessage;

    void Start() override
    {
        using QuenloPackages::Tech::SettingsMenu::PopUpSettings;
        if (PopUpSettings* popUp = PopUpSettings::Instance(); popUp && openSettings)
            popUp->Show("Assets/Content/ShowcasePanels");
        if (!toastMessage.empty())
            QuenloPackages::Tech::UI::ToastManager::NewToast(toastMessage);
    }
};
