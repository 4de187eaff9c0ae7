#pragma once
// A component that plays one-shot clips through the current audio backend.
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Component.h"

#include <memory>

namespace Platform
{
class AudioSource : public Component
{
public:
    /// In [0, 1]; values outside are clamped.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Plays the clip once at Volume() x `volumeScale`, overlapping whatever is playing. A missing
    /// clip, or a source that is disabled or on an inactive object, plays nothing (logged).
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.f);

private:
    float m_volume = 1.f;
};
} // namespace Platform
