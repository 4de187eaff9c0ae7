#pragma once
// Ids for GPU-backed resources (meshes, textures) and the ids of those released since the
// backend last asked, so it can free their GPU objects when it next draws. Released ids are
// kept only while a backend watches: without one (headless) nothing would ever take them.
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
    /// A backend that frees GPU objects watches from its creation to its end; several may.
    void Watch(bool watching);

private:
    uint32_t m_next = 1;
    int m_watchers = 0;
    std::vector<uint32_t> m_released;
};
} // namespace Platform
