#pragma once
// Draws every canvas of the World on top of the scene, in screen pixels: graphics in canvas and
// hierarchy order, batched into one draw for each run of graphics sharing a texture. A batch
// whose triangles are the same as last frame's keeps its mesh as it was, so an unchanged frame
// uploads nothing.
#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderPass.h"
#include "Platform/UI/Canvas.h"

#include <memory>
#include <vector>

namespace Platform
{
class CanvasRenderPass final : public RenderPass
{
public:
    size_t Draw(World& world, RenderBackend& backend) override;
    /// Batches whose triangles changed in the last Draw (and so are uploaded again).
    size_t Rebuilds() const override { return m_rebuilds; }

private:
    std::vector<std::shared_ptr<Mesh>> m_batches; // reused from frame to frame
    Mesh m_scratch;                               // the run being gathered
    std::vector<CanvasEntry> m_entries;
    size_t m_rebuilds = 0;
};
} // namespace Platform
