#pragma once
// Draws the World each frame through a backend: the main camera's view with one directional
// light plus ambient, opaque items first, then blended ones from far to near; then every canvas
// of the UI on top, in screen pixels.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Render/RenderBackend.h"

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

    /// Draw items sent in the last frame (scene and UI batches).
    size_t LastDrawCount() const { return m_lastDrawCount; }

private:
    void DrawScene(World& world);
    void DrawUi(World& world);

    std::unique_ptr<RenderBackend> m_backend;
    std::vector<DrawItem> m_items;
    std::vector<std::shared_ptr<Mesh>> m_uiMeshes; // reused batches
    size_t m_lastDrawCount = 0;
};
} // namespace Platform
