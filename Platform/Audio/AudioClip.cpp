/*
 * Brings samples and rate into range on construction, which also keeps Duration's division away
 * from zero.
 */
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Check.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_samples(std::move(samples))
{
    for (float& s : m_samples)
        s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    PLATFORM_ASSERT(sampleRate > 0);
}

float AudioClip::Duration() const
{
    // Divided in double, then narrowed: 22050 samples at a rate of 44100 give 0.5 seconds.
    return static_cast<float>(static_cast<double>(m_samples.size()) / m_sampleRate);
}
} // namespace Platform
