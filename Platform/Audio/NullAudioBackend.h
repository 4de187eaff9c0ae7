#pragma once
// Plays nothing and remembers what was asked (the most recent plays, up to a capacity).
#include "Platform/Audio/AudioBackend.h"

#include <cstddef>
#include <deque>
#include <string>

namespace Platform
{
class NullAudioBackend final : public AudioBackend
{
public:
    struct Played
    {
        std::string clipName;
        float volume;
    };

    explicit NullAudioBackend(size_t capacity = 1024) : m_capacity(capacity) {}

    void Play(std::shared_ptr<const AudioClip> clip, float volume) override;

    /// The most recent plays, oldest first.
    const std::deque<Played>& Plays() const { return m_plays; }
    /// Every play since creation or the last Clear, including those no longer kept.
    size_t PlayCount() const { return m_count; }
    void Clear();

private:
    size_t m_capacity;
    size_t m_count = 0;
    std::deque<Played> m_plays;
};
} // namespace Platform
