#pragma once
// A sandbox stage of the bonus stretch: a row of multiplier walls on the bonus floor, the first
// broken by a ball after a second, seen from where the race camera stands in the bonus stretch.
namespace BonusStretchStage
{
inline constexpr const char* Name = "BonusStretch";

/// Registers the stage template (Templates); `racer --sandbox BonusStretch` shows it.
void Register();
} // namespace BonusStretchStage
