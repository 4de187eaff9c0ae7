/*
 * Counts ids up from 1 and queues released ones for the backend while somebody watches.
 */
#include "Platform/Render/ResourceIds.h"

namespace Platform
{
uint32_t ResourceIds::Next()
{
    return m_next++;
}

void ResourceIds::Release(uint32_t id)
{
    if (m_watchers > 0)
        m_released.push_back(id);
}

std::vector<uint32_t> ResourceIds::TakeReleased()
{
    std::vector<uint32_t> out;
    out.swap(m_released);
    return out;
}

void ResourceIds::Watch(bool watching)
{
    m_watchers += watching ? 1 : -1;
    if (m_watchers <= 0)
    {
        // An unmatched Watch(false) mustn't leave a negative count that cancels a later
        // Watch(true).
        m_watchers = 0;
        m_released.clear();
        m_released.shrink_to_fit();
    }
}
} // namespace Platform
