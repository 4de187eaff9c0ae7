#include "Platform/UI/CanvasRenderPass.h"

#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderBackend.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

#include <cstring>

namespace Platform
{
namespace
{
template <class T> bool SameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
} // namespace

size_t CanvasRenderPass::Draw(World& world, RenderBackend& backend)
{
    m_rebuilds = 0;
    const std::vector<Canvas*> canvases = Canvas::Sorted(world);
    if (canvases.empty())
        return 0;
    backend.BeginPass(PassParams::OnScreen(Screen::Width(), Screen::Height()));

    size_t used = 0;
    const Texture* current = nullptr;
    m_scratch.vertices.clear();
    m_scratch.indices.clear();
    // The run gathered in the scratch mesh becomes batch `used`; the batch's buffers are replaced
    // (and uploaded again) only when the run differs from what that batch drew last frame.
    auto flush = [&]
    {
        if (m_scratch.indices.empty())
            return;
        if (used == m_batches.size())
            m_batches.push_back(std::make_shared<Mesh>());
        Mesh& mesh = *m_batches[used];
        if (!SameBytes(mesh.vertices, m_scratch.vertices) || !SameBytes(mesh.indices, m_scratch.indices))
        {
            mesh.vertices.swap(m_scratch.vertices);
            mesh.indices.swap(m_scratch.indices);
            mesh.MarkChanged();
            ++m_rebuilds;
        }
        backend.Draw(DrawItem::OnScreen(mesh, current));
        ++used;
        m_scratch.vertices.clear();
        m_scratch.indices.clear();
    };
    for (Canvas* canvas : canvases)
    {
        m_entries.clear();
        canvas->ApplyLayouts();
        canvas->CollectGraphics(m_entries);
        const float scale = canvas->ScaleFactor();
        for (const CanvasEntry& e : m_entries)
        {
            if (e.alpha <= 0.f)
                continue;
            const Texture* texture = e.graphic->GetTexture();
            if (texture != current)
            {
                flush();
                current = texture;
            }
            e.graphic->Populate(m_scratch, e.graphic->ScreenRect(), e.alpha, scale);
        }
    }
    flush();
    return used;
}
} // namespace Platform
