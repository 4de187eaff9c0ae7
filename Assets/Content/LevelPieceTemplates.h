#pragma once
// The level pieces the generator lays besides the obstacles: floor pieces, the finish line and
// platforms, the bonus stretch's multiplier walls, texts, final platform and chest, and the two
// racers' balls.
#include "Assets/Content/SkinLooks.h"

#include <string>
#include <vector>

namespace Platform
{
class GameObject;
}

namespace LevelPieceTemplates
{
inline constexpr const char* TrackPiece = "TrackPiece";
inline constexpr const char* TrackPieceRounded = "TrackPieceRounded";
inline constexpr const char* FinishLine = "FinishLine";
inline constexpr const char* FinishPlatform = "FinishPlatform";
inline constexpr const char* FinishPlatformRounded = "FinishPlatformRounded";
inline constexpr const char* FinalPlatform = "FinalPlatform";
inline constexpr const char* MultiplierText = "MultiplierText";
inline constexpr const char* Chest = "Chest";
inline constexpr const char* BallPlayer = "Ball_Player";
inline constexpr const char* BallOpponent = "Ball_Opponent";
/// The player's ball after the start-boost video.
inline constexpr const char* BallFever = "Ball_Fever";
inline constexpr int MultiplierWallCount = 5;

/// Registers every level piece template (Templates).
void Register();

/// A player's ball named `name` wearing a ball skin's look (the "Ball_Player" one wears the classic look).
Platform::GameObject& PlayerBall(const std::string& name, const SkinLooks::BallLook& look);

/// "MultiplierWall_1" … "MultiplierWall_5", each with its target "Cible (1)".
std::vector<std::string> MultiplierWalls();
} // namespace LevelPieceTemplates
