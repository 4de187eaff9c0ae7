#pragma once
// The shop on the screens' canvas: a button that opens it, and the open shop (the page's name,
// its grid of items, the buy-for-coins button and the close button).
namespace Platform
{
class GameObject;
}

namespace GameContent::ShopContent
{
/// Sandbox entries: the open shop on each of its categories.
inline constexpr const char* BallsSandbox = "Shop_Balls";
inline constexpr const char* SkinsSandbox = "Shop_Skins";

/// Registers the sandbox entries.
void Register();
/// The shop's opening button and its panel under `canvas`; the meta registry must exist.
void BuildShop(Platform::GameObject& canvas);
} // namespace GameContent::ShopContent
