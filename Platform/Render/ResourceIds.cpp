#include "Platform/Render/ResourceIds.h"

namespace Platform
{
uint32_t ResourceIds::Next()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_next++;
}

void ResourceIds::Release(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released.push_back(id);
}

std::vector<uint32_t> ResourceIds::TakeReleased()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> out;
    out.swap(m_released);
    return out;
}
} // namespace Platform
