/*
 * Builds a mono clip in memory: tones are summed into the samples without any limit on level, and
 * Finish then fades the ends and rescales the whole. ToClip wraps that result in a clip.
 */
#include "Platform/Audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform
{
namespace
{
constexpr float Rate = static_cast<float>(SynthBuffer::SampleRate);
} // namespace

SynthBuffer::SynthBuffer(float seconds) : samples(static_cast<size_t>(std::lround(seconds * Rate)), 0.f) {}

// With attack 0.004 and tau 0.1, the value reaches 1 at 0.004 s and about 0.37 at 0.104 s.
float SynthBuffer::Decay(float t, float attack, float tau)
{
    if (t < 0.f)
        return 0.f;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}

void SynthBuffer::AddTone(float start, float frequency, float amplitude, float tau,
                          std::span<const float> harmonics)
{
    const size_t first = static_cast<size_t>(std::max(0.f, start) * Rate);
    for (size_t i = first; i < Count(); ++i)
    {
        const float t = TimeOf(i) - start;
        const float env = Decay(t, 0.004f, tau);
        // The envelope also starts at zero, so the time test keeps the tone from ending on its
        // first sample.
        if (env < 1e-4f && t > 0.01f)
            break;
        float v = 0.f;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(2.f * Pi * frequency * static_cast<float>(h + 1) * t);
        samples[i] += amplitude * env * v;
    }
}

std::shared_ptr<AudioClip> SynthBuffer::ToClip(std::string name)
{
    return std::make_shared<AudioClip>(std::move(name), SampleRate, Finish());
}

std::vector<float> SynthBuffer::Finish()
{
    auto& s = samples;
    // Each fade is capped at a quarter of the buffer, so the two never overlap in a very short
    // clip.
    const size_t fadeIn = std::min(s.size() / 4, static_cast<size_t>(0.002f * Rate));
    const size_t fadeOut = std::min(s.size() / 4, static_cast<size_t>(0.010f * Rate));
    for (size_t i = 0; i < fadeIn; ++i)
        s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    // Measured after the fades, so the loudest remaining sample lands on Peak; an all-silent
    // buffer skips the division by zero.
    float peak = 0.f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    if (peak > 0.f)
        for (float& v : s)
            v *= Peak / peak;
    return std::exchange(s, {});
}
} // namespace Platform
