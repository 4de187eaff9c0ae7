#pragma once
// Draws every canvas of the World on top of the scene, in screen pixels: graphics in canvas and
// hierarchy order, batched into one draw for each run of graphics sharing a texture.
#include "Platform/Render/RenderPass.h"

#include <memory>
#include <vector>

namespace Platform
{
class Mesh;

class CanvasRenderPass final : public RenderPass
{
public:
    size_t Draw(World& world, RenderBackend& backend) override;

private:
    std::vector<std::shared_ptr<Mesh>> m_batches; // reused from frame to frame
};
} // namespace Platform
