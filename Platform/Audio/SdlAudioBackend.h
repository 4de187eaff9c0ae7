#pragma once
// The audio device: SDL's default output at 44100 Hz, float or signed 16-bit, mono or stereo.
// Play hands clips to a mixer that SDL's audio thread drains; the device is closed (and SDL's
// audio subsystem released) when the backend is destroyed. Uninstall it before dropping it.
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SdlAudioBackend final : public AudioBackend
{
public:
    static constexpr int RequestedRate = 44100;

    /// Opens and starts the default output device; null (logged) when there is none.
    static std::shared_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(std::shared_ptr<const AudioClip> clip, float volume) override;

    int SampleRate() const { return m_mixer ? m_mixer->SampleRate() : 0; }
    int Channels() const { return m_mixer ? m_mixer->Channels() : 0; }
    /// Float samples; otherwise signed 16-bit.
    bool IsFloat() const { return m_float; }
    /// Name of the SDL audio driver in use.
    const std::string& DriverName() const { return m_driver; }
    /// Clips still playing.
    size_t ActiveVoices() const;

private:
    SdlAudioBackend() = default;
    bool OpenDevice();
    /// SDL's audio thread asks for `length` bytes.
    static void Fill(void* self, unsigned char* stream, int length);

    uint32_t m_device = 0;
    bool m_subsystem = false;
    bool m_float = true;
    std::string m_driver;
    std::unique_ptr<AudioMixer> m_mixer;
    std::vector<float> m_scratch; // touched by the audio thread only, while the device runs
};
} // namespace Platform
