/*
 * Builds the null render backend for a windowless run, keeping a raw pointer to it while ownership
 * goes to the caller, unless drawing is off.
 */
#include "Platform/Host/HeadlessHost.h"

#include "Platform/Render/NullRenderBackend.h"

namespace Platform
{
HeadlessHost::HeadlessHost(int width, int height, Drawing drawing)
    : m_width(width), m_height(height), m_drawing(drawing)
{
}

std::unique_ptr<RenderBackend> HeadlessHost::CreateBackend()
{
    if (m_drawing == Drawing::None)
        return nullptr;
    auto backend = std::make_unique<NullRenderBackend>(m_width, m_height);
    m_backend = backend.get();
    return backend;
}
} // namespace Platform
