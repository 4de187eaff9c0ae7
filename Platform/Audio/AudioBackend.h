#pragma once
// Where one-shot sounds go: the device (installed by the window host) or a null backend.
// Main thread only; a device backend hands clips to its own mixing thread.
#include "Platform/Audio/AudioClip.h"

#include <memory>

namespace Platform
{
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    /// Plays the clip (never null) once at `volume` (0 silent, 1 as recorded); plays overlap.
    virtual void Play(std::shared_ptr<const AudioClip> clip, float volume) = 0;

    /// The installed backend, or a built-in null one when none is installed.
    static AudioBackend& Current();
    /// Installs a backend (null goes back to the built-in one) and returns the previous one.
    static std::shared_ptr<AudioBackend> Install(std::shared_ptr<AudioBackend> backend);
};
} // namespace Platform
