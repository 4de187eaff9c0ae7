/*
 * Hands out a null render backend at the host's pixel size and keeps a plain pointer to it once
 * ownership has passed on.
 */
#include "Platform/Host/HeadlessHost.h"

#include "Platform/Render/NullRenderBackend.h"

namespace Platform
{
HeadlessHost::HeadlessHost(int width, int height) : m_width(width), m_height(height) {}

std::unique_ptr<RenderBackend> HeadlessHost::CreateBackend()
{
    auto backend = std::make_unique<NullRenderBackend>(m_width, m_height);
    m_backend = backend.get();
    return backend;
}
} // namespace Platform
