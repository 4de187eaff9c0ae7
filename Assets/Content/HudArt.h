#pragma once
// The HUD's pictures, drawn here from distance fields: white shapes (tinted by their images)
// with a dark rim so they read over sky, track and scenery alike.
#include "Platform/Render/Sprite.h"

#include <memory>
#include <vector>

namespace HudArt
{
/// `count` round pins with a point, turned evenly counter-clockwise, the first pointing right.
std::vector<std::shared_ptr<Platform::Sprite>> PointerPins(int count);
/// An arrowhead pointing down.
std::shared_ptr<Platform::Sprite> DownArrow();
/// A plain disc (backgrounds and radial fills).
std::shared_ptr<Platform::Sprite> Disc();
/// A six-armed snowflake.
std::shared_ptr<Platform::Sprite> Snowflake();
/// A robot's head with an antenna: the bot.
std::shared_ptr<Platform::Sprite> BotFace();
} // namespace HudArt
