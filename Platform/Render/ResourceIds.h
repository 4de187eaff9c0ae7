#pragma once
// Ids for GPU-backed resources (meshes, textures) and the ids of those released since the
// backend last asked, so it can free their GPU objects when it next draws.
#include <cstdint>
#include <vector>

namespace Platform
{
class ResourceIds
{
public:
    uint32_t Next();
    void Release(uint32_t id);
    /// The ids released since the last call.
    std::vector<uint32_t> TakeReleased();

private:
    uint32_t m_next = 1;
    std::vector<uint32_t> m_released;
};
} // namespace Platform
