/*
 * Keeps one shared slot for the installed audio backend and falls back to a null backend while the
 * slot is empty.
 */
#include "Platform/Audio/AudioBackend.h"

#include "Platform/Audio/NullAudioBackend.h"

namespace Platform
{
namespace
{
std::shared_ptr<AudioBackend>& InstalledAudio()
{
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}
} // namespace

AudioBackend& AudioBackend::Current()
{
    static NullAudioBackend fallback;
    AudioBackend* backend = InstalledAudio().get();
    return backend ? *backend : fallback;
}

std::shared_ptr<AudioBackend> AudioBackend::Install(std::shared_ptr<AudioBackend> backend)
{
    // Moving out empties the slot and hands its ownership to the caller.
    std::shared_ptr<AudioBackend> previous = std::move(InstalledAudio());
    InstalledAudio() = std::move(backend);
    return previous;
}
} // namespace Platform
