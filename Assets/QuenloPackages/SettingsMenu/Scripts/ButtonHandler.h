#pragma once
// A settings control driven by the button on its own object.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsHandler.h"
#include "Platform/UI/Button.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class ButtonHandler : public SettingsHandler
{
public:
    Platform::Handle<Platform::Button> m_Button;

    void Initialize() override;
    void Refresh() override { SetIsActive(true); }
    virtual void OnButtonClicked() = 0;

protected:
    void OnDestroy() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
