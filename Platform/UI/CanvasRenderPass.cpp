#include "Platform/UI/CanvasRenderPass.h"

#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderBackend.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

#include <algorithm>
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

void CanvasRenderPass::Build(Canvas& canvas, Drawing& drawing)
{
    canvas.ApplyLayouts();
    m_entries.clear();
    canvas.CollectGraphics(m_entries);
    const float scale = canvas.ScaleFactor();
    drawing.used = 0;
    const Texture* current = nullptr;
    m_scratch.vertices.clear();
    m_scratch.indices.clear();
    // The run gathered in the scratch mesh becomes batch `used`; the batch's buffers are replaced
    // (and uploaded again) only when the run differs from what that batch drew last time.
    auto flush = [&]
    {
        if (m_scratch.indices.empty())
            return;
        if (drawing.used == drawing.batches.size())
            drawing.batches.push_back(Batch{nullptr, std::make_shared<Mesh>()});
        Batch& batch = drawing.batches[drawing.used++];
        batch.texture = current;
        Mesh& mesh = *batch.mesh;
        if (!SameBytes(mesh.vertices, m_scratch.vertices) || !SameBytes(mesh.indices, m_scratch.indices))
        {
            mesh.vertices.swap(m_scratch.vertices);
            mesh.indices.swap(m_scratch.indices);
            mesh.MarkChanged();
        }
        ++m_rebuilds;
        m_scratch.vertices.clear();
        m_scratch.indices.clear();
    };
    for (const CanvasEntry& e : m_entries)
    {
        // An invisible graphic (a full-screen tap area, say) would still be blended pixel by pixel.
        if (e.graphic->FinalColor(e.alpha).w <= 0.f)
            continue;
        const Texture* texture = e.graphic->GetTexture();
        if (texture != current)
        {
            flush();
            current = texture;
        }
        e.graphic->Populate(m_scratch, e.graphic->ScreenRect(), e.alpha, scale);
    }
    flush();
    canvas.DrawingBuilt();
}

size_t CanvasRenderPass::Draw(World& world, RenderBackend& backend)
{
    m_rebuilds = 0;
    const std::vector<Canvas*> canvases = Canvas::Sorted(world);
    if (canvases.empty())
    {
        m_drawings.clear();
        return 0;
    }
    backend.BeginPass(PassParams::OnScreen(Screen::Width(), Screen::Height()));
    size_t draws = 0;
    m_next.clear();
    for (Canvas* canvas : canvases)
    {
        // A canvas seen last frame brings its batches; a new one (or one at a freed canvas's
        // address, which starts out changed) builds them.
        auto last = std::find_if(m_drawings.begin(), m_drawings.end(),
                                 [&](const Drawing& d) { return d.canvas == canvas; });
        Drawing& drawing = m_next.emplace_back();
        if (last != m_drawings.end())
        {
            drawing = std::move(*last);
            last->canvas = nullptr;
        }
        drawing.canvas = canvas;
        if (last == m_drawings.end() || canvas->DrawingStale())
            Build(*canvas, drawing);
        for (size_t i = 0; i < drawing.used; ++i)
            backend.Draw(DrawItem::OnScreen(*drawing.batches[i].mesh, drawing.batches[i].texture));
        draws += drawing.used;
    }
    m_drawings.swap(m_next);
    return draws;
}
} // namespace Platform
