#pragma once
// Tints a UI image with a colour of the settings theme (the first theme asset found).
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsThemeData.h"
#include "Platform/Core/Component.h"
#include "Platform/UI/Image.h"

#include <memory>
#include <vector>

namespace QuenloPackages::Tech::SettingsMenu
{
class SettingsColor : public Platform::Component
{
public:
    std::vector<std::shared_ptr<SettingsThemeData>> m_ThemesData;
    std::shared_ptr<SettingsThemeData> m_ThemeData;

    void Awake() override;
    virtual void Initialize();
    virtual void SetColor() = 0;

protected:
    /// The image on the component's own object, for the colour components that tint one.
    Platform::Image* FindImage() const;
};
} // namespace QuenloPackages::Tech::SettingsMenu
