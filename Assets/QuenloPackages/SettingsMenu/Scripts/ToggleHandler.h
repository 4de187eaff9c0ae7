#pragma once
// A settings control driven by the on/off switch on its own object.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsHandler.h"
#include "Platform/UI/Toggle.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class ToggleHandler : public SettingsHandler
{
public:
    Platform::Handle<Platform::Toggle> m_Toggle;

    void Initialize() override;
    void Refresh() override { SetIsActive(true); }
    virtual void OnButtonClicked(bool _IsSelected) = 0;

protected:
    void OnDestroy() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
