#pragma once
// The shop on the screens' canvas: the SHOP button on the menu, and the open shop over the
// screens (a backdrop that keeps taps from the game, the category tabs, the page's grid of items,
// the buy for coins, the buy for a video, coins for a video, and the close button).
namespace Platform
{
class GameObject;
}

namespace GameContent::ShopContent
{
/// Sandbox entries: the open shop on each of its categories, a page with owned and locked skins
/// and enough coins to buy, and the purchase roll half-way.
inline constexpr const char* BallsSandbox = "Shop_Balls";
inline constexpr const char* SkinsSandbox = "Shop_Skins";
inline constexpr const char* OwnedSandbox = "Shop_Owned";
inline constexpr const char* RollSandbox = "Shop_Roll";

/// Registers the sandbox entries.
void Register();
/// Puts the purchase roll's settings ("ShopPurchaseData") in the registry.
void RegisterAssets();
/// The SHOP button on the menu screen under `canvas` (on `canvas` itself when it has none) and the
/// open shop's panel over what `canvas` holds so far; the meta registry must exist.
void BuildShop(Platform::GameObject& canvas);
} // namespace GameContent::ShopContent
