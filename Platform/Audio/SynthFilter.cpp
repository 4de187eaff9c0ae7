/*
 * Advances the filter by one sample, carrying its low and band values over to the next call.
 */
#include "Platform/Audio/SynthFilter.h"

#include "Platform/Audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void SynthFilter::Run(float input, float cutoff)
{
    constexpr float sampleRate = static_cast<float>(SynthBuffer::SampleRate);
    const float f = 2.f * std::sin(SynthBuffer::Pi * std::min(cutoff, sampleRate / 7.f) / sampleRate);
    // Order matters: low uses the previous band, and high uses the new low.
    m_low += f * m_band;
    m_high = input - m_low - m_damping * m_band;
    m_band += f * m_high;
}
} // namespace Platform
