/*
 * Counts each play and records its clip name and volume, never holding the clip itself.
 */
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Core/Check.h"

namespace Platform
{
void NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume)
{
    PLATFORM_ASSERT(clip);
    ++m_count;
    // Capacity 0 only counts; going on would pop from an empty deque.
    if (m_capacity == 0)
        return;
    if (m_plays.size() == m_capacity)
        m_plays.pop_front();
    m_plays.push_back({clip->Name(), volume});
}

void NullAudioBackend::Clear()
{
    m_plays.clear();
    m_count = 0;
}
} // namespace Platform
