#pragma once
// The moving hazards' templates, one per track: swinging hammers, a crane with chained balls, a
// cannon and drifting life buoys; the cannon's ball; and a sandbox stage per hazard
// ("HazardStage/Hammer", ...) with the player's runner running into it.
namespace HazardTemplates
{
inline constexpr const char* CanonBall = "CanonBall";

/// Registers the templates (Templates).
void Register();
} // namespace HazardTemplates
