#pragma once
// The shop's skins as templates: a player's ball per ball look ("Skins/BallLava", ...), a
// SkinAssemble with its worn pieces per body look ("Skins/BodyNinja", ...), and sandbox stages
// ("SkinStages/BallLava", "SkinStages/BodyNinja", ...) that show each one on the player's runner.
#include <string>

namespace SkinTemplates
{
inline constexpr const char* StagePrefix = "SkinStages/";

void Register();
} // namespace SkinTemplates
