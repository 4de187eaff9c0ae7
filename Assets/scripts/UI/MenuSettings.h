#pragma once
// The menu's small settings pop-up with its vibration button. The button writes the saved
// hapticsOn and saves at once, and shows its active or inactive icon.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"

#include <memory>

class MenuSettings : public Platform::Component
{
public:
    // Scene data.
    Platform::Handle<Platform::GameObject> menuSettings;
    Platform::Handle<Platform::Image> buttonVibrationImg;
    std::shared_ptr<Platform::Sprite> buttonVibrationImgActive;
    std::shared_ptr<Platform::Sprite> buttonVibrationImgInactive;
    bool b_menuSettingsOn = false;

    void OnEnable() override;
    /// The settings button: opens the pop-up when closed, closes it when open.
    void SettingsButton();
    /// Shows the vibration icon of the saved switch.
    void SetMenu();
    /// The vibration button: flips the saved switch and saves it.
    void HapticButton();
};
