#pragma once
// Everything the game adds to a World: its engine systems, then the first scene.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class World;
}

namespace GameContent
{
// Names of the event channel assets the scenes wire (Platform::AssetRegistry).
inline constexpr const char* EventCrossLine = "Events/FinishLineCrossed";
inline constexpr const char* EventWallCross = "Events/FinishModeWallCrossed";
inline constexpr const char* EventLastWallCross = "Events/LastFinishModeWallCrossed";
inline constexpr const char* EventCrashOnWall = "Events/CrashedOnFinishModeWall";
inline constexpr const char* EventShowFreezeOpportunity = "Events/OpponentAttackOpportunity";
inline constexpr const char* EventStartBoostVideo = "Events/StartBoostVideoWatched";
inline constexpr const char* EventSelectBallSkin = "Events/BallSkinSelected";
/// Written by the level generator, read by the player's finish-mode run.
inline constexpr const char* VariableFinalLength = "Variables/FinalLength";
inline constexpr const char* VariableLastWallZ = "Variables/LastWallZ";
/// Seconds of the move to the bonus stretch once the player has won the race: the camera's glide
/// and the multiplier walls' glow read the one value.
inline constexpr const char* VariableTransitionTime = "Variables/TransitionTime";
/// Multiplier walls of the bonus stretch.
inline constexpr int32_t WallCounter = 10;

/// Registers the game's content with the engine: the built-in data files, the scenes and the
/// templates (the showcase's among them). Needs no World; only the first call registers.
void Register();

/// Registers the content (Register), adds the engine systems the game needs (tweens,
/// animation, physics; those the World already has are kept), registers the synthesised sound
/// clips, loads the tuning assets and loads the
/// "preload" scene (built at the end of the first frame). A publisher SDK must be installed
/// (Platform::Sdk::SdkLocator) before. Returns the errors of the authored data, each naming the
/// file and field (also logged as errors; the records concerned keep their defaults there).
std::vector<std::string> Install(Platform::World& world);

/// Traces the game's events to `path` from the next main scene on (empty: no trace).
void TraceTo(std::string path);

/// The game master's state ("OffGame", "GameInit", "GameMode", "FinishMode"), or "none" when the
/// main scene is not running.
std::string StateName();
} // namespace GameContent
