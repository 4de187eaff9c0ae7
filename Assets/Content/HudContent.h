#pragma once
// The HUD widgets laid over the screens: the coin counter's panel shows on the menu and the end
// screens only, and the run screen's off-screen slot becomes the bot's pointer with its state icon.
namespace Platform
{
class GameObject;
}

namespace GameContent
{
/// Call once the screens and the coin counter are built on `canvas`.
void BuildHud(Platform::GameObject& canvas);
/// The sandbox entry "HudPointers": the bot's pointer in each of its looks.
void RegisterHudTemplates();
} // namespace GameContent
