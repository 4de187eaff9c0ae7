#pragma once
// The shared materials of the level templates and the colours they are made of. Each material
// is one asset (AssetRegistry "Materials/<name>"), made on first use, so every copy of a
// template draws with the same instance and the game master can feed "_PlayerZ" to the floors.
#include "Platform/Core/Math.h"
#include "Platform/Render/Material.h"

#include <memory>
#include <string_view>

namespace LevelMaterials
{
// Team colours: blue for the player, orange for the bot. Neither is the red or green a target
// shows for its obstacle's state.
inline constexpr Platform::Color PlayerTeam{0.16f, 0.45f, 0.95f, 1.f};
inline constexpr Platform::Color OpponentTeam{1.f, 0.55f, 0.1f, 1.f};
inline constexpr Platform::Color Floor{0.86f, 0.87f, 0.9f, 1.f};
inline constexpr Platform::Color FloorPassed{0.78f, 0.83f, 0.93f, 1.f};
inline constexpr Platform::Color Sky{0.53f, 0.76f, 0.94f, 1.f};

/// "Floor" (the track; Track shader), "FloorEdge", "Metal", "Dark", "Wood", "White", "Glass",
/// "GlassPiece", "Belt", "Closed" (red), "Open" (green), "Team0"/"Team1" (player, bot trims),
/// "Ball0"/"Ball1", "Gold", "Finish", "Platform", "Final0".."Final5" (bonus floors), "Wall" (the
/// multiplier walls' glass), "Text".
std::shared_ptr<Platform::Material> Get(std::string_view name);

/// The trim of a track's obstacles: "Team0" for the player's, "Team1" for the bot's.
std::shared_ptr<Platform::Material> Team(bool player);
} // namespace LevelMaterials
