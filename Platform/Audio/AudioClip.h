#pragma once
// A sound as mono PCM: samples in [-1, 1] at a sample rate. Clips are shared data assets, held by
// shared pointer so a backend can keep one alive while it is still playing.
#include <cstddef>
#include <string>
#include <vector>

namespace Platform
{
class AudioClip
{
public:
    /// Samples outside [-1, 1] are clamped and non-finite ones silenced.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    const std::vector<float>& Samples() const { return m_samples; }
    size_t SampleCount() const { return m_samples.size(); }
    /// Length in seconds.
    float Duration() const;

private:
    std::string m_name;
    int m_sampleRate;
    std::vector<float> m_samples;
};
} // namespace Platform
