#pragma once
// The panel of the skin pop-up that announces a skin just unlocked, with a button to the shop.
#include "Assets/Quenlo/Collectibles/ICollectible.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"

#include <memory>

class UnlockPanel : public Platform::Component
{
public:
    // Scene data.
    Platform::Handle<Platform::Image> m_IconSkin;
    /// Shown, in the skin's colour, for a skin without an icon.
    std::shared_ptr<Platform::Sprite> m_iconStandIn;

    void Hide();
    /// Shows the panel with the icon of `_Collectible` (none: the panel alone).
    void DisplayUnlockOf(const Quenlo::Meta::Collectibles::ICollectible* _Collectible);
    /// The shop button: the menu gives way to the shop.
    void ShopButtonPressed();
};
