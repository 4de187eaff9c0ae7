/*
 * Holds a sound's samples, given outright or made by a recipe on first request; both ways end in
 * the same clamping.
 */
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Check.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
void Clamp(std::vector<float>& samples)
{
    // Infinities become 0, not full volume; the check also catches NaN, which clamp would let
    // through.
    for (float& s : samples)
        s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
}
} // namespace

// The rate is kept at 1 or more, so Duration never divides by zero.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_samples(std::move(samples))
{
    Clamp(m_samples);
    PLATFORM_ASSERT(sampleRate > 0);
}

AudioClip::AudioClip(Lazy, std::string name, int sampleRate, std::function<std::vector<float>()> synthesise)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_synthesise(std::move(synthesise))
{
    PLATFORM_ASSERT(sampleRate > 0);
}

std::shared_ptr<AudioClip> AudioClip::OnFirstUse(std::string name, int sampleRate,
                                                 std::function<std::vector<float>()> synthesise)
{
    return std::shared_ptr<AudioClip>(
        new AudioClip(Lazy{}, std::move(name), sampleRate, std::move(synthesise)));
}

const std::vector<float>& AudioClip::Samples() const
{
    if (m_synthesise)
    {
        // The recipe is taken out before it runs, so it runs once and its captures are freed
        // afterwards.
        const std::function<std::vector<float>()> synthesise = std::move(m_synthesise);
        m_synthesise = nullptr;
        m_samples = synthesise();
        Clamp(m_samples);
    }
    return m_samples;
}

float AudioClip::Duration() const
{
    // Counting samples runs a pending recipe; 22050 samples at 44100 give 0.5.
    return static_cast<float>(static_cast<double>(SampleCount()) / m_sampleRate);
}
} // namespace Platform
