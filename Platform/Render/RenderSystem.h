#pragma once
// Draws the World each frame through a backend: the main camera's view with one directional
// light plus ambient; renderers whose bounds are outside the camera's view are skipped; opaque
// items first, near to far and grouped by material within slices of depth, then blended ones
// from far to near; then the passes added on top (the UI's canvases), in the order added.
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
    /// The fraction of the size the scene is drawn at (see RenderBackend::SetSceneScale),
    /// kept within 0.25..1.
    void SetSceneScale(float scale);
    float SceneScale() const { return m_sceneScale; }
    /// Renderers skipped in the last frame as outside the camera's view.
    size_t LastCulled() const { return m_culled; }

private:
    void DrawScene(World& world);
    void Send(const DrawItem& item);

    std::unique_ptr<RenderBackend> m_backend;
    std::vector<std::unique_ptr<RenderPass>> m_passes;
    std::vector<DrawItem> m_items;
    struct Ordered
    {
        bool blended;
        float depth; // along the camera's view
        uint64_t material;
        size_t index;
    };
    std::vector<Ordered> m_order;
    size_t m_culled = 0;
    float m_sceneScale = 1.f;
    RenderCounts m_last;
};
} // namespace Platform
