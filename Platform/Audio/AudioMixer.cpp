/*
 * Mixes overlapping clips into interleaved float frames. Play queues voices oldest first, Mix
 * advances them and marks the finished ones, and ReleaseFinished removes those, which Play also
 * does before adding. These methods change the same voice list without taking a lock, so calls
 * from different threads must be kept apart by the caller.
 */
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Check.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
AudioMixer::AudioMixer(int sampleRate, int channels, size_t maxVoices)
    : m_sampleRate(std::max(1, sampleRate)), m_channels(std::max(1, channels)),
      m_maxVoices(std::max<size_t>(1, maxVoices))
{
    m_voices.reserve(m_maxVoices);
    PLATFORM_ASSERT(sampleRate > 0 && channels > 0);
}

void AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume)
{
    PLATFORM_ASSERT(clip);
    // Finished voices go first, so one still sounding is cut off only when the list is truly full;
    // then the oldest makes room.
    ReleaseFinished();
    if (m_voices.size() >= m_maxVoices)
        m_voices.erase(m_voices.begin());
    Voice voice;
    // Source samples per output frame: a 22050 Hz clip in a 44100 Hz mix moves 0.5 each frame.
    voice.step = static_cast<double>(clip->SampleRate()) / m_sampleRate;
    voice.volume = std::isfinite(volume) ? std::max(0.f, volume) : 0.f;
    voice.done = clip->SampleCount() == 0;
    voice.clip = std::move(clip);
    m_voices.push_back(std::move(voice));
}

void AudioMixer::Mix(float* out, size_t frames)
{
    const size_t channels = static_cast<size_t>(m_channels);
    std::fill(out, out + frames * channels, 0.f);
    for (Voice& v : m_voices)
    {
        if (v.done)
            continue;
        const std::vector<float>& s = v.clip->Samples();
        const size_t count = s.size();
        for (size_t f = 0; f < frames; ++f)
        {
            const size_t i = static_cast<size_t>(v.position);
            if (i >= count)
            {
                v.done = true;
                break;
            }
            // The last sample has nothing after it to lean towards.
            const float frac = static_cast<float>(v.position - static_cast<double>(i));
            const float next = i + 1 < count ? s[i + 1] : s[i];
            // Position 1.5 gives the midpoint of samples 1 and 2.
            const float value = (s[i] + (next - s[i]) * frac) * v.volume;
            float* frame = out + f * channels;
            for (size_t c = 0; c < channels; ++c)
                frame[c] += value;
            v.position += v.step;
        }
        // Catches a clip that ends exactly with this block, so ActiveVoices does not count it.
        if (static_cast<size_t>(v.position) >= count)
            v.done = true;
    }
    // Clamped after the sum: 0.8 + 0.7 - 0.6 gives 0.9, not the 0.4 that clamping along the way
    // would leave.
    for (size_t i = 0; i < frames * channels; ++i)
        out[i] = std::clamp(out[i], -1.f, 1.f);
}

void AudioMixer::ReleaseFinished()
{
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.done; }),
                   m_voices.end());
}

size_t AudioMixer::ActiveVoices() const
{
    return static_cast<size_t>(
        std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return !v.done; }));
}

void AudioMixer::ToS16(const float* in, int16_t* out, size_t count)
{
    // Scaling by 32767 on both sides maps -1 to -32767 and 0.5 to 16384.
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(in[i], -1.f, 1.f) * 32767.f));
}
} // namespace Platform
