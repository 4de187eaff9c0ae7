#pragma once
// A colour theme of the settings pop-up; the themes are data assets under "ThemeData/".
#include "Platform/Core/Math.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class SettingsThemeData
{
public:
    static constexpr const char* Folder = "ThemeData";

    Platform::Color m_MainColor;      // set in the asset
    Platform::Color m_SecondaryColor; // set in the asset
};
} // namespace QuenloPackages::Tech::SettingsMenu
