#pragma once
// The brick walls: loose bricks stacked across one track in a few layouts, a wall that picks one
// of them at random, and a sandbox stage where a ball knocks into one.
#include <string>
#include <vector>

namespace BrickWallTemplates
{
/// Bricks that knock down even an invulnerable runner, and the newer ones that spare it.
inline constexpr const char* Wall = "BrickWall";
inline constexpr const char* WallV2 = "BrickWall_v2";
inline constexpr const char* Stage = "BrickWallStage";

/// The layout templates a wall of either brick kind picks from.
std::vector<std::string> Layouts(bool v2);

/// Registers the layouts, the two walls and the stage (Templates); `racer --sandbox
/// BrickWallStage` shows the stage.
void Register();
} // namespace BrickWallTemplates
