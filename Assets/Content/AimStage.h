#pragma once
// Sandbox stages of the player's aim: the racer on a patch of floor with a target ahead on its
// neutral arc. "AimStage/InProgress" holds the aim still on the target (the dotted arc, the ghost
// ball on the target, the target shown locked); "AimStage/Drag" plays the race's drag control,
// so a drag in the window aims and a release throws.
namespace AimStage
{
inline constexpr const char* InProgress = "AimStage/InProgress";
inline constexpr const char* Drag = "AimStage/Drag";

void Register();
} // namespace AimStage
