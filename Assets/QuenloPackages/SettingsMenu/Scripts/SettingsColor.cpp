/*
 * Awake fixes the order for the derived classes: Initialize loads the themes and lets an override
 * find its image, then SetColor applies a colour.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsColor.h"

#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void SettingsColor::Awake()
{
    Initialize();
    SetColor();
}

void SettingsColor::Initialize()
{
    m_ThemesData = Platform::AssetRegistry::GetAll<SettingsThemeData>(SettingsThemeData::Folder);
    PLATFORM_CHECK_DATA(!m_ThemesData.empty(),
                        "no settings theme under ThemeData/: the colours stay as laid out");
    // Further themes stay referenced in m_ThemesData, but m_ThemeData points at the first alone.
    m_ThemeData = m_ThemesData.front();
}

Platform::Image* SettingsColor::FindImage() const
{
    return GetGameObject().GetComponent<Platform::Image>();
}
} // namespace QuenloPackages::Tech::SettingsMenu
