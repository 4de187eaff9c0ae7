#pragma once
// Mixes the one-shot clips that are playing into an interleaved float buffer at the output's rate.
// Each voice holds its clip's shared pointer while it plays; clips at another rate are resampled
// linearly. The sum is clamped to [-1, 1]. Every channel gets the same (mono) signal.
//
// Not thread-safe: the owner serialises Play/ReleaseFinished (owner thread) with Mix (the audio
// thread). Mix never frees a clip, so nothing is deallocated on the audio thread.
#include "Platform/Audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{
class AudioMixer
{
public:
    static constexpr size_t DefaultMaxVoices = 32;

    /// `sampleRate` and `channels` of the output, both at least 1 (asserted; clamped).
    AudioMixer(int sampleRate, int channels, size_t maxVoices = DefaultMaxVoices);

    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

    /// Starts the clip (never null) from its beginning at `volume` (negative or non-finite: 0).
    /// Releases finished voices first; when every voice is busy the oldest one is dropped.
    void Play(std::shared_ptr<const AudioClip> clip, float volume);
    /// Writes `frames` frames (frames × Channels() samples) of the mix into `out`, silence where
    /// nothing plays, and moves every voice on. Voices that reach their clip's end stop.
    void Mix(float* out, size_t frames);
    /// Lets go of the clips of voices that have ended.
    void ReleaseFinished();

    /// Voices still playing.
    size_t ActiveVoices() const;
    /// Voices holding a clip, playing or ended and not yet released.
    size_t HeldVoices() const { return m_voices.size(); }

    /// Float samples to signed 16-bit, clamped to [-1, 1] first.
    static void ToS16(const float* in, int16_t* out, size_t count);

private:
    struct Voice
    {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0; // in clip samples
        double step = 1.0;     // clip samples per output frame
        float volume = 1.f;
        bool done = false;
    };

    int m_sampleRate;
    int m_channels;
    size_t m_maxVoices;
    std::vector<Voice> m_voices;
};
} // namespace Platform
