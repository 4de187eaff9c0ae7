/*
 * Keeps a rolling history of frame work in milliseconds and turns it into one on-screen mesh.
 * Record appends even while the graph is hidden, so showing it reveals past frames at once; Draw
 * rebuilds the mesh from scratch on each visible call and submits it as a single draw.
 */
#include "Platform/Host/FrameTimeOverlay.h"

#include "Platform/Render/RenderBackend.h"
#include "Platform/Render/Screen.h"

#include <algorithm>

namespace Platform
{
namespace
{
void AddRect(Mesh& mesh, Vector2 min, Vector2 max, const Vector4& color)
{
    const Vector3 n(0.f, 0.f, -1.f);
    const uint32_t base = mesh.AddVertex({Vector3(min.x, min.y, 0.f), n, Vector2(0.f), color});
    mesh.AddVertex({Vector3(max.x, min.y, 0.f), n, Vector2(0.f), color});
    mesh.AddVertex({Vector3(max.x, max.y, 0.f), n, Vector2(0.f), color});
    mesh.AddVertex({Vector3(min.x, max.y, 0.f), n, Vector2(0.f), color});
    mesh.AddTriangle(base, base + 1, base + 2, n);
    mesh.AddTriangle(base, base + 2, base + 3, n);
}
} // namespace

void FrameTimeOverlay::Record(double workSeconds)
{
    if (m_history.size() == Frames)
        m_history.erase(m_history.begin());
    m_history.push_back(static_cast<float>(workSeconds * 1000.0));
}

size_t FrameTimeOverlay::Draw(World&, RenderBackend& backend)
{
    if (!m_visible)
        return 0;
    const float height = static_cast<float>(Screen::Height());
    backend.BeginPass(PassParams::OnScreen(Screen::Width(), Screen::Height()));

    // Along the top of the screen, twice the budget tall.
    const float top = height;
    // At 4 pixels per millisecond the graph is about 133 pixels tall, so the budget line falls at
    // half its height.
    const float bottom = top - 2.f * BudgetMs * PixelsPerMs;
    m_mesh.Clear();
    AddRect(m_mesh, Vector2(0.f, bottom), Vector2(BarWidth * Frames, top), Vector4(0.f, 0.f, 0.f, 0.55f));
    // A history not yet full is pushed to the right edge: 30 recorded frames start at 3 * (120 -
    // 30) = 270 pixels.
    const float x0 = BarWidth * static_cast<float>(Frames - m_history.size());
    for (size_t i = 0; i < m_history.size(); ++i)
    {
        const float ms = m_history[i];
        // Work past twice the budget is cut at the top edge: 40 ms would need 160 pixels.
        const float barTop = std::min(bottom + ms * PixelsPerMs, top);
        const Vector4 color =
            ms <= BudgetMs ? Vector4(0.2f, 0.9f, 0.3f, 1.f) : Vector4(1.f, 0.25f, 0.2f, 1.f);
        const float x = x0 + BarWidth * static_cast<float>(i);
        AddRect(m_mesh, Vector2(x, bottom), Vector2(x + BarWidth - 1.f, barTop), color);
    }
    const float line = bottom + BudgetMs * PixelsPerMs;
    AddRect(m_mesh, Vector2(0.f, line), Vector2(BarWidth * Frames, line + 1.f), Vector4(1.f));
    m_mesh.MarkChanged();

    backend.Draw(DrawItem::OnScreen(m_mesh));
    return 1;
}
} // namespace Platform
