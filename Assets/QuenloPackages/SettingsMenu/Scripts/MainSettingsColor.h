#pragma once
// Tints the image on its own object with the theme's main colour.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsColor.h"
#include "Platform/UI/Image.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class MainSettingsColor : public SettingsColor
{
public:
    Platform::Handle<Platform::Image> m_Image;

    void Initialize() override;
    void SetColor() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
