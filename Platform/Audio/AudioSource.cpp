/*
 * Keeps a per-source volume in [0, 1] and forwards accepted one-shot plays to the current backend
 * with the combined volume.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioBackend.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void AudioSource::SetVolume(float volume)
{
    // clamp would let NaN through, so non-finite input is turned into silence first.
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale)
{
    if (!clip)
    {
        Log::Warning("AudioSource on " + GetGameObject().Name() + ": PlayOneShot without a clip");
        return;
    }
    if (!IsActiveAndEnabled())
    {
        Log::Warning("AudioSource on " + GetGameObject().Name() + ": cannot play " + clip->Name() +
                     " from a disabled source");
        return;
    }
    // The scale has no upper limit: volume 0.5 with scale 3 asks the backend for 1.5.
    const float scale = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
    AudioBackend::Current().Play(clip, m_volume * scale);
}
} // namespace Platform
