#pragma once
// Something the render system draws after the scene each frame, through the same backend (the
// UI's canvases are one). The render system knows what it draws on top only through this.
#include <cstddef>

namespace Platform
{
class RenderBackend;
class World;

class RenderPass
{
public:
    virtual ~RenderPass() = default;

    /// Draws this frame's items (beginning its own backend pass); the number of items sent.
    virtual size_t Draw(World& world, RenderBackend& backend) = 0;
    /// Meshes the last Draw built anew (0 for a pass that keeps none).
    virtual size_t Rebuilds() const { return 0; }
};
} // namespace Platform
