/*
 * Advances the filter's low and band state by one sample per Run call.
 */
#include "Platform/Audio/SynthFilter.h"

#include "Platform/Audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void SynthFilter::Run(float input, float cutoff)
{
    constexpr float Rate = static_cast<float>(SynthBuffer::SampleRate);
    const float f = 2.f * std::sin(SynthBuffer::Pi * std::min(cutoff, Rate / 7.f) / Rate);
    // Order matters: high needs the new low, and band the new high.
    m_low += f * m_band;
    m_high = input - m_low - m_damping * m_band;
    m_band += f * m_high;
}
} // namespace Platform
