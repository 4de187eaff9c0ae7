/*
 * Switches the panel's object on and off and leaves the choice of picture and tint to SkinIcon.
 */
#include "Assets/scripts/Skins/UnlockPanel.h"

#include "Assets/scripts/Skins/SkinIcon.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Platform/Core/GameObject.h"

void UnlockPanel::Hide()
{
    GetGameObject().SetActive(false);
}

void UnlockPanel::DisplayUnlockOf(const Quenlo::Meta::Collectibles::ICollectible* _Collectible)
{
    GetGameObject().SetActive(true);
    // Without a skin the icon keeps what it last showed.
    if (Platform::Image* icon = m_IconSkin.Get(); icon && _Collectible)
        SkinIcon::Show(*icon, *_Collectible, m_iconStandIn, true);
}

void UnlockPanel::ShopButtonPressed()
{
    // With no menu instance the button does nothing.
    if (MenuScreen* menu = MenuScreen::Instance())
        menu->Hide(false);
}
