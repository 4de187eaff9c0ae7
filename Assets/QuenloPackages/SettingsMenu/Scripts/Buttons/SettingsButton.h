#pragma once
// Opens the settings pop-up. The first settings button of a scene without a pop-up makes the
// settings canvas from its template and keeps the (hidden) pop-up it holds; a button made while
// a pop-up already exists keeps none, and its clicks do nothing.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ButtonHandler.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"

#include <string>

namespace QuenloPackages::Tech::SettingsMenu
{
class SettingsButton : public ButtonHandler
{
public:
    static constexpr const char* CallerPath =
        "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SettingsButton";

    /// The template of the settings canvas; scene data.
    std::string m_SettingsCanvasPrefab;
    Platform::Handle<PopUpSettings> m_PopUpSettings;

    void Awake() override;
    void OnButtonClicked() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
