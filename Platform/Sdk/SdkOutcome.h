#pragma once
// What the SDK decides by itself, outside the game's calls: the answers a recording keeps so that
// a replay hears them at the same frames.
#include <cstdint>

namespace Platform::Sdk
{
enum class SdkOutcome : uint8_t
{
    InitFinished = 0,
    /// A rewarded video finished loading and is available.
    VideoLoaded = 1,
    /// The playing video ran to its end.
    VideoWatched = 2,
    /// The viewer closed the playing video before its end (not the game's close button: that is
    /// the player's tap).
    VideoClosed = 3,
    /// The answers to "do consent rules apply?".
    ConsentApplies = 4,
    ConsentDoesNotApply = 5,
};

inline constexpr uint8_t SdkOutcomeCount = 6;
} // namespace Platform::Sdk
