#pragma once
// Draws with OpenGL ES 3.0 into the current GL context (made current by the window host).
// Keeps one GPU copy per mesh and texture id, uploaded again when their version changes. Below a
// scene scale of 1 the passes with depth go to a smaller framebuffer, scaled up (linear) onto the
// window when the first pass without depth begins or the frame ends.
#include "Platform/Render/RenderBackend.h"

#include <cstdint>
#include <unordered_map>

namespace Platform
{
class Gles3Backend final : public RenderBackend
{
public:
    Gles3Backend();
    ~Gles3Backend() override;
    Gles3Backend(const Gles3Backend&) = delete;
    Gles3Backend& operator=(const Gles3Backend&) = delete;

    /// False (error logged) when the shaders did not build; nothing is drawn then.
    bool Ready() const { return m_program != 0; }
    void SetSize(int width, int height);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void BeginFrame(const Color& clear) override;
    void BeginPass(const PassParams& pass) override;
    void Draw(const DrawItem& item) override;
    void EndFrame() override;
    void SetSceneScale(float scale) override;
    bool ReadPixels(Picture& out) override;

private:
    struct GpuMesh
    {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        int32_t count = 0;
        uint64_t version = 0;
    };
    struct GpuTexture
    {
        uint32_t id = 0;
        uint64_t version = 0;
    };
    const GpuMesh& Upload(const Mesh& mesh);
    uint32_t Bind(const Texture& texture);
    void ReleaseDestroyed();
    /// Binds the smaller scene target (made or resized as needed); false when it cannot be made.
    bool BindSceneTarget(int width, int height);
    /// Scales the scene target up onto the window's framebuffer, once per frame.
    void ResolveScene();

    int m_width = 540;
    int m_height = 960;
    uint32_t m_program = 0;
    int32_t m_uModel = -1, m_uViewProj = -1, m_uNormal = -1, m_uColor = -1, m_uUv = -1, m_uAlpha = -1,
            m_uMode = -1, m_uLightDir = -1, m_uLightColor = -1, m_uAmbient = -1, m_uPlayerZ = -1,
            m_uPassed = -1, m_uTex = -1;
    // The scene target used while the scale is below 1.
    float m_sceneScale = 1.f;
    uint32_t m_sceneFbo = 0, m_sceneColor = 0, m_sceneDepth = 0;
    int m_sceneWidth = 0, m_sceneHeight = 0;
    bool m_inScene = false; // this frame's scene is being drawn into the target
    PassParams m_pass;
    Matrix4 m_viewProj{1.f};
    std::unordered_map<uint32_t, GpuMesh> m_meshes;
    std::unordered_map<uint32_t, GpuTexture> m_textures;
};
} // namespace Platform
