#pragma once
// White noise for synthesised clips: a xorshift generator of its own, so making a clip never
// disturbs the game's seeded random sequence and the same seed always gives the same sound.
#include <cstdint>

namespace Platform
{
class SynthNoise
{
public:
    explicit SynthNoise(uint32_t seed) : m_state(seed ? seed : 1u) {}

    /// Uniform in [-1, 1).
    float Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state >> 8) / 8388608.f - 1.f;
    }
    float Between(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

private:
    uint32_t m_state;
};
} // namespace Platform
