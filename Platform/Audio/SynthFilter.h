#pragma once
// A Chamberlin state-variable filter at the synthesis sample rate: each Run gives the low-,
// band- and high-passed outputs at once. Cut-offs are held below a seventh of the sample rate,
// where the filter stays stable.
namespace Platform
{
class SynthFilter
{
public:
    explicit SynthFilter(float damping) : m_damping(damping) {}

    void Run(float input, float cutoff);
    float Low() const { return m_low; }
    float Band() const { return m_band; }
    float High() const { return m_high; }

private:
    float m_damping;
    float m_low = 0.f, m_band = 0.f, m_high = 0.f;
};
} // namespace Platform
