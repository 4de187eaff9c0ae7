#pragma once
// The obstacle templates of the track banks, one per kind and track (the trims carry the team
// colour), and which template each index of banks 0, 10, 11 and 12 holds (the hazards among
// them are HazardTemplates').
#include <string>
#include <vector>

namespace ObstacleTemplates
{
/// Registers this file's obstacle templates (Templates); the moving hazards and the track
/// modifiers the banks name come from HazardTemplates and ModifierTemplates.
void Register();

/// The template names of bank `id` for one track, in index order; empty for an unknown id.
std::vector<std::string> Bank(int id, bool playerTrack);

/// The middle-wall templates, in index order.
std::vector<std::string> MiddleWalls();
} // namespace ObstacleTemplates
