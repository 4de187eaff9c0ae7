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
/// What the last frame sent to the backend.
struct RenderCounts
{
    size_t draws = 0;
    size_t triangles = 0;
    size_t uiRebuilds = 0; // meshes the passes on top built anew
};

class RenderSystem final : public EngineSystem
{
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);

    RenderBackend& Backend() { return *m_backend; }
    void Render(World& world) override;

    /// Draws `pass` after the scene and the passes added before it, every frame from now on.
    RenderSystem& AddPass(std::unique_ptr<RenderPass> pass);

    /// Draw items sent in the last frame (scene and passes).
    size_t LastDrawCount() const { return m_last.draws; }
    const RenderCounts& LastCounts() const { return m_last; }

private:
    void DrawScene(World& world);
    void Send(const DrawItem& item);

    std::unique_ptr<RenderBackend> m_backend;
    std::vector<std::unique_ptr<RenderPass>> m_passes;
    std::vector<DrawItem> m_items;
    RenderCounts m_last;
};
} // namespace Platform
