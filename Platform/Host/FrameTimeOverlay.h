#pragma once
// The frame-time graph drawn on top of everything while shown: one bar per recent frame, as tall
// as that frame's work, green within a 60 Hz frame (16.7 ms) and red past it, with a white line at
// 16.7 ms. Hidden, it sends nothing.
#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderPass.h"

#include <cstddef>
#include <vector>

namespace Platform
{
class FrameTimeOverlay final : public RenderPass
{
public:
    /// Frames the graph shows, the newest on the right.
    static constexpr size_t Frames = 120;
    /// Milliseconds of a 60 Hz frame, where the line is drawn.
    static constexpr float BudgetMs = 1000.f / 60.f;
    /// Screen pixels per millisecond of work.
    static constexpr float PixelsPerMs = 4.f;
    static constexpr float BarWidth = 3.f;

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// Adds one frame's work to the graph, dropping the oldest beyond Frames.
    void Record(double workSeconds);
    /// The recorded milliseconds, oldest first.
    const std::vector<float>& History() const { return m_history; }

    size_t Draw(World& world, RenderBackend& backend) override;

private:
    bool m_visible = false;
    std::vector<float> m_history;
    Mesh m_mesh;
};
} // namespace Platform
