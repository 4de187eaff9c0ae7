/*
 * Plays clips through an SDL output device by mixing them on demand. Open creates the backend and
 * OpenDevice settles the sample format, then builds the mixer and scratch buffer before playback
 * starts. From then on SDL calls Fill, which draws float frames from the mixer and writes them out
 * in the device's format. Play and ActiveVoices reach the same mixer from the caller's side, so
 * they hold the device lock around each use.
 */
#include "Platform/Audio/SdlAudioBackend.h"

#include "Platform/Core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Platform
{
namespace
{
// About 23 ms at 44100 Hz: short enough for a tap's feedback, long enough not to starve.
constexpr Uint16 BufferFrames = 1024;

SDL_AudioSpec Wanted(void* self, void (*fill)(void*, unsigned char*, int))
{
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = SdlAudioBackend::RequestedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BufferFrames;
    want.callback = fill;
    want.userdata = self;
    return want;
}
} // namespace

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open()
{
    std::shared_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // On failure the last reference goes here, and the destructor releases whatever OpenDevice had
    // already acquired.
    if (!backend->OpenDevice())
        return nullptr;
    return backend;
}

bool SdlAudioBackend::OpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Info(std::string("Audio: no audio device, sounds stay silent: ") + SDL_GetError());
        return false;
    }
    // Set before the device is opened, so the destructor balances the subsystem's initialisation
    // even if a later step fails.
    m_subsystem = true;
    const SDL_AudioSpec want = Wanted(this, &SdlAudioBackend::Fill);
    SDL_AudioSpec have;
    SDL_zero(have);
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    const bool usable = (have.format == AUDIO_F32SYS || have.format == AUDIO_S16SYS) &&
                        (have.channels == 1 || have.channels == 2) && have.freq > 0;
    if (m_device != 0 && !usable)
    {
        // Anything else is SDL's to convert to: ask again for exactly float stereo.
        SDL_CloseAudioDevice(m_device);
        // With no changes allowed, SDL converts behind the callback and have matches want.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (m_device == 0)
    {
        Log::Info(std::string("Audio: cannot open the audio device, sounds stay silent: ") + SDL_GetError());
        return false;
    }
    m_float = have.format == AUDIO_F32SYS;
    const char* driver = SDL_GetCurrentAudioDriver();
    m_driver = driver ? driver : "";
    m_mixer = std::make_unique<AudioMixer>(have.freq, have.channels);
    // One device buffer of interleaved floats: 1024 stereo frames need 2048. The minimum of one
    // frame keeps Fill's chunk above zero, without which its loop would never advance.
    m_scratch.assign(static_cast<size_t>(std::max<Uint16>(have.samples, 1)) * have.channels, 0.f);
    // SDL opens a device paused, so Fill cannot run before this line, when the mixer and scratch
    // buffer are ready.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend()
{
    // The device closes first: Fill uses the mixer and scratch buffer, which are destroyed only
    // after this body.
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (!clip || !m_mixer)
        return;
    // A clip synthesised on first use is made here, on this thread and outside the lock.
    clip->Samples();
    SDL_LockAudioDevice(m_device);
    m_mixer->Play(std::move(clip), volume);
    SDL_UnlockAudioDevice(m_device);
}

size_t SdlAudioBackend::ActiveVoices() const
{
    if (!m_mixer)
        return 0;
    SDL_LockAudioDevice(m_device);
    const size_t n = m_mixer->ActiveVoices();
    SDL_UnlockAudioDevice(m_device);
    return n;
}

void SdlAudioBackend::Fill(void* self, unsigned char* stream, int length)
{
    // SDL holds the device lock around this call.
    auto& b = *static_cast<SdlAudioBackend*>(self);
    // Zero is silence in both formats; it also covers a trailing partial frame.
    std::memset(stream, 0, static_cast<size_t>(std::max(0, length)));
    const size_t channels = static_cast<size_t>(b.m_mixer->Channels());
    const size_t sampleBytes = b.m_float ? sizeof(float) : sizeof(int16_t);
    // For example, 8192 bytes of float stereo are 8192 / (4 * 2) = 1024 frames.
    size_t frames = static_cast<size_t>(std::max(0, length)) / (sampleBytes * channels);
    const size_t chunk = b.m_scratch.size() / channels;
    while (frames > 0)
    {
        // A request larger than the scratch buffer is mixed in pieces: 2500 frames with a chunk of
        // 1024 go as 1024, 1024 and 452.
        const size_t n = std::min(frames, chunk);
        b.m_mixer->Mix(b.m_scratch.data(), n);
        const size_t samples = n * channels;
        if (b.m_float)
            std::memcpy(stream, b.m_scratch.data(), samples * sizeof(float));
        else
        {
            // A fixed block on the stack avoids allocating on the audio thread; 2048 samples take
            // four passes.
            int16_t converted[512];
            for (size_t done = 0; done < samples; done += 512)
            {
                const size_t k = std::min<size_t>(512, samples - done);
                AudioMixer::ToS16(b.m_scratch.data() + done, converted, k);
                std::memcpy(stream + done * sizeof(int16_t), converted, k * sizeof(int16_t));
            }
        }
        stream += samples * sampleBytes;
        frames -= n;
    }
}
} // namespace Platform
