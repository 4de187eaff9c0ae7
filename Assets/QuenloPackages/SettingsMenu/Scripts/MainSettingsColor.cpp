/*
 * Awake in the base class runs Initialize, which picks the theme and finds the image, then
 * SetColor, which needs both.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/MainSettingsColor.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void MainSettingsColor::Initialize()
{
    SettingsColor::Initialize();
    m_Image = Platform::Handle<Platform::Image>(FindImage());
}

void MainSettingsColor::SetColor()
{
    if (Platform::Image* image = m_Image.Get(); image && m_ThemeData)
        image->SetColor(m_ThemeData->m_MainColor);
}
} // namespace QuenloPackages::Tech::SettingsMenu
