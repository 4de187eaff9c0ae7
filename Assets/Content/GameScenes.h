#pragma once
// The game's two scenes: "preload" (installs the player's cohort, then hands over) and "main".
namespace GameContent
{
/// Registers both scene recipes with Platform::Scenes.
void RegisterScenes();
} // namespace GameContent
