#pragma once
// Draws the World each frame through a backend: the main camera's view with one directional
// light plus ambient, opaque items first, then blended ones from far to near; then the passes
// added on top (the UI's canvases), in the order added.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Render/RenderBackend.h"
#include "Platform/Render/RenderPass.h"

#include <memory>
#include <vector>

namespace Platform
{
class RenderSystem final : public EngineSystem
{
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);

    RenderBackend& Backend() { return *m_backend; }
    void Render(World& world) override;

    /// Draws `pass` after the scene and the passes added before it, every frame from now on.
    RenderSystem& AddPass(std::unique_ptr<RenderPass> pass);

    /// Draw items sent in the last frame (scene and passes).
    size_t LastDrawCount() const { return m_lastDrawCount; }

private:
    void DrawScene(World& world);

    std::unique_ptr<RenderBackend> m_backend;
    std::vector<std::unique_ptr<RenderPass>> m_passes;
    std::vector<DrawItem> m_items;
    size_t m_lastDrawCount = 0;
};
} // namespace Platform
