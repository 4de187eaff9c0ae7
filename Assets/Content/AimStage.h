#pragma once
// A sandbox stage of an aim in progress ("AimStage/InProgress"): the player's racer on a patch
// of floor holding its aim still on a target ahead, with the dotted arc, the ghost ball on the
// target and the target shown locked.
namespace AimStage
{
inline constexpr const char* InProgress = "AimStage/InProgress";

void Register();
} // namespace AimStage
