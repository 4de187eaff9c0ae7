#pragma once
// The skin-progress pop-up on the screens' canvas: a card with the next skin (its picture shaded
// above the part earned), the bar, the percent, the continue button, and the unlock panel with
// its way to the shop.
namespace Platform
{
class GameObject;
}

namespace GameContent::SkinProgressContent
{
/// Sandbox entries: the pop-up filling towards a skin, and with a skin just unlocked.
inline constexpr const char* FillingSandbox = "SkinProgress_Filling";
inline constexpr const char* UnlockedSandbox = "SkinProgress_Unlocked";

/// Registers the sandbox entries.
void Register();
/// The pop-up under `canvas`, drawn over what was built on it before; the meta registry must exist.
void BuildBallProgressScreen(Platform::GameObject& canvas);
} // namespace GameContent::SkinProgressContent
