#pragma once
// Draws every canvas of the World on top of the scene, in screen pixels: graphics in canvas and
// hierarchy order, batched into one draw for each run of graphics of one canvas sharing a
// texture. A canvas none of whose elements changed keeps its batches as they were (no layout,
// no triangles gathered); a rebuilt batch whose triangles are the same as last frame's keeps its
// mesh, so only changed batches are uploaded.
#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderPass.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Canvas.h"

#include <memory>
#include <vector>

namespace Platform
{
class CanvasRenderPass final : public RenderPass
{
public:
    size_t Draw(World& world, RenderBackend& backend) override;
    /// Batches built again (triangles gathered) in the last Draw: 0 when nothing changed.
    size_t Rebuilds() const override { return m_rebuilds; }

private:
    struct Batch
    {
        const Texture* texture = nullptr;
        std::shared_ptr<Mesh> mesh;
    };
    // One canvas's batches, reused from frame to frame; the first `used` are drawn.
    struct Drawing
    {
        const Canvas* canvas = nullptr;
        std::vector<Batch> batches;
        size_t used = 0;
    };
    void Build(Canvas& canvas, Drawing& drawing);

    std::vector<Drawing> m_drawings; // last frame's, in drawing order
    std::vector<Drawing> m_next;
    Mesh m_scratch; // the run being gathered
    std::vector<CanvasEntry> m_entries;
    size_t m_rebuilds = 0;
};
} // namespace Platform
