#pragma once
// A sound as mono PCM: samples in [-1, 1] at a sample rate. Clips are shared data assets, held by
// shared pointer so a backend can keep one alive while it is still playing. A clip may be given
// as the recipe that makes its samples, run on the first use of them (on the main thread: a
// backend asks for them before handing the clip to another).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class AudioClip
{
public:
    /// Samples outside [-1, 1] are clamped and non-finite ones silenced.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// A clip whose samples are `synthesise()`'s, made when first used.
    static std::shared_ptr<AudioClip> OnFirstUse(std::string name, int sampleRate,
                                                 std::function<std::vector<float>()> synthesise);

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    const std::vector<float>& Samples() const;
    size_t SampleCount() const { return Samples().size(); }
    /// Length in seconds.
    float Duration() const;

private:
    struct Lazy
    {
    };
    AudioClip(Lazy, std::string name, int sampleRate, std::function<std::vector<float>()> synthesise);

    std::string m_name;
    int m_sampleRate;
    // Made on first use when a recipe was given; shared clips are otherwise never changed.
    mutable std::vector<float> m_samples;
    mutable std::function<std::vector<float>()> m_synthesise;
};
} // namespace Platform
