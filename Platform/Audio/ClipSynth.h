#pragma once
// Makes a small set of sound effects procedurally, so a program needs no audio files: pops,
// whooshes, chimes, a fanfare, breaking glass, a voiced "ah", a creaking chest and coins. Each
// is deterministic, mono, at most a second long, peaks at 0.9 and starts and ends silent.
#include "Platform/Audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class ClipSynth
{
public:
    static constexpr int SampleRate = 44100;

    /// "shoot" (whoosh), "target" (pop), "perfect" (two-note chime), "finishLine" (fanfare),
    /// "glass" (glass break), "opponentAh" (voiced ah), "chestOpen" (creak and sparkle),
    /// "coin" (two-tone coin).
    static const std::vector<std::string>& ClipNames();

    /// A fresh clip of that name; null (logged) for a name not in ClipNames().
    static std::shared_ptr<AudioClip> Make(std::string_view name);

    /// Makes every clip and registers it in the AssetRegistry as `folder` + "/" + name.
    static void RegisterAll(std::string_view folder = "Audio");
};
} // namespace Platform
