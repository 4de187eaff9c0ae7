#pragma once
// The samples of a clip being synthesised (mono, at SampleRate): recipes write or add into
// them, AddTone lays decaying harmonic tones, and ToClip normalises the result into a clip.
#include "Platform/Audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform
{
class SynthBuffer
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr float Pi = 3.14159265358979f;
    /// The peak every finished clip is scaled to.
    static constexpr float Peak = 0.9f;

    /// Silence of that length.
    explicit SynthBuffer(float seconds);

    size_t Count() const { return samples.size(); }
    /// Seconds from the start at sample `i`.
    static float TimeOf(size_t i) { return static_cast<float>(i) / static_cast<float>(SampleRate); }

    /// An envelope that rises linearly over `attack` seconds, then decays exponentially with time
    /// constant `tau`; zero before `t` = 0.
    static float Decay(float t, float attack, float tau);

    /// Adds, from `start` seconds on, a tone at `frequency` whose harmonics (the fundamental
    /// first) have the given weights, shaped by Decay with a 4 ms attack and `tau`.
    void AddTone(float start, float frequency, float amplitude, float tau, std::span<const float> harmonics);

    /// The clip: scaled to Peak, with short fades so it never clicks at its ends. Leaves the
    /// buffer empty.
    std::shared_ptr<AudioClip> ToClip(std::string name);
    /// The same samples without the clip (for a clip made on first use), leaving this empty.
    std::vector<float> Finish();

    std::vector<float> samples;
};
} // namespace Platform
