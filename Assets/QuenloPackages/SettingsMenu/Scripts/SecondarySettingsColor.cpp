/*
 * Applies m_SecondaryColor; Initialize must run before SetColor, since a missing theme or image
 * leaves the colour as it is.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SecondarySettingsColor.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void SecondarySettingsColor::Initialize()
{
    SettingsColor::Initialize();
    m_Image = Platform::Handle<Platform::Image>(FindImage());
}

void SecondarySettingsColor::SetColor()
{
    if (Platform::Image* image = m_Image.Get(); image && m_ThemeData)
        image->SetColor(m_ThemeData->m_SecondaryColor);
}
} // namespace QuenloPackages::Tech::SettingsMenu
