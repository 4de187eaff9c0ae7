#pragma once
// The settings of the game's screens: the corner with the gear, its small pop-up (vibration and
// the way to the full settings) and the full settings pop-up ("SettingsCanvas": sound,
// vibration, withdraw consent where it applies, close), with its colour theme.
namespace Platform
{
class GameObject;
}

namespace GameContent::SettingsContent
{
inline constexpr const char* CanvasTemplate = "SettingsCanvas";
/// Sandbox entries: the settings screen with its small pop-up open, the full pop-up open, a toast.
inline constexpr const char* CornerSandbox = "SettingsCorner_Open";
inline constexpr const char* PopUpSandbox = "SettingsPopUp_Open";
inline constexpr const char* ToastSandbox = "Toast_NotReady";
/// The full pop-up's canvas draws above the screens and below the toasts.
inline constexpr int SortingOrder = 15;

/// Registers the settings canvas template and the sandbox entries.
void Register();
/// Puts the theme asset ("ThemeData/Default") in the registry.
void RegisterAssets();
/// The settings screen on the screens' canvas; its settings button makes the pop-up's canvas.
void BuildSettingsScreen(Platform::GameObject& canvas);
} // namespace GameContent::SettingsContent
