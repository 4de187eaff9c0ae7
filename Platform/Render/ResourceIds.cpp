#include "Platform/Render/ResourceIds.h"

namespace Platform
{
uint32_t ResourceIds::Next()
{
    return m_next++;
}

void ResourceIds::Release(uint32_t id)
{
    m_released.push_back(id);
}

std::vector<uint32_t> ResourceIds::TakeReleased()
{
    std::vector<uint32_t> out;
    out.swap(m_released);
    return out;
}
} // namespace Platform
