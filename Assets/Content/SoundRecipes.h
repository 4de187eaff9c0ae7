#pragma once
// The game's sound effects, made procedurally so it ships no audio files: a whoosh, a pop, a
// chime, a fanfare, breaking glass, a voiced "ah", a creaking chest and a coin. Each is
// deterministic, mono, at most a second long, peaks at 0.9 and starts and ends silent.
#include "Platform/Audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameContent
{
class SoundRecipes
{
public:
    /// "shoot" (whoosh), "target" (pop), "perfect" (two-note chime), "finishLine" (fanfare),
    /// "glass" (glass break), "opponentAh" (voiced ah), "chestOpen" (creak and sparkle),
    /// "coin" (two-tone coin).
    static const std::vector<std::string>& Names();

    /// A fresh clip of that name; null (logged) for a name not in Names().
    static std::shared_ptr<Platform::AudioClip> Make(std::string_view name);

    /// Registers every clip in the AssetRegistry as `folder` + "/" + name, each synthesised when
    /// first used.
    static void RegisterAll(std::string_view folder = "Audio");
};
} // namespace GameContent
