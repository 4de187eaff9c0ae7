/*
 * Records requests in a bounded queue.
 */
#include "Platform/Haptics/NullHapticsBackend.h"

namespace Platform
{
void NullHapticsBackend::Play(HapticType type)
{
    // Counted before the capacity check, so a capacity of 0 still counts plays.
    ++m_count;
    if (m_capacity == 0)
        return;
    if (m_plays.size() == m_capacity)
        m_plays.pop_front();
    m_plays.push_back(type);
}

void NullHapticsBackend::Clear()
{
    m_plays.clear();
    m_count = 0;
}
} // namespace Platform
