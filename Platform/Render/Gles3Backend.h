#pragma once
// Draws with OpenGL ES 3.0 into the current GL context (made current by the window host).
// Keeps one GPU copy per mesh and texture id, uploaded again when their version changes. Below a
// scene scale of 1 the passes with depth go to a smaller framebuffer, scaled up onto the window
// (linear, or nearest on a software rasteriser) when the first pass without depth begins or the
// frame ends. Draws without a texture use
// a program that samples none, and each lighting has its own program: on a software rasteriser
// a pixel's lookups, branches and interpolated values are most of the frame.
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
    bool Ready() const { return m_ready; }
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
    struct Program
    {
        uint32_t id = 0;
        int32_t model = -1, viewProj = -1, normal = -1, color = -1, uv = -1, alpha = -1, lightDir = -1,
                lightColor = -1, ambient = -1, playerZ = -1, passed = -1, texture = -1;
    };
    enum class Lighting
    {
        Unlit,
        Lit,
        Track, // lit, tinted where the player has passed
    };
    static constexpr size_t ProgramKinds = 6;
    static constexpr size_t KindOf(bool textured, Lighting lighting)
    {
        return static_cast<size_t>(lighting) * 2 + (textured ? 1 : 0);
    }
    static constexpr bool TexturedOf(size_t kind) { return kind % 2 == 1; }
    static constexpr Lighting LightingOf(size_t kind) { return static_cast<Lighting>(kind / 2); }
    static Program Build(size_t kind);
    /// Makes `program` current (when it is not) and returns it.
    const Program& Use(const Program& program);
    const GpuMesh& Upload(const Mesh& mesh);
    uint32_t Bind(const Texture& texture);
    void ReleaseDestroyed();
    /// Binds the smaller scene target (made or resized as needed); false when it cannot be made.
    bool BindSceneTarget(int width, int height);
    /// Scales the scene target up onto the window's framebuffer, once per frame.
    void ResolveScene();

    int m_width = 540;
    int m_height = 960;
    Program m_programs[ProgramKinds]; // by KindOf
    bool m_ready = false;             // every program built
    uint32_t m_current = 0;           // the program in use
    // The scene target used while the scale is below 1.
    float m_sceneScale = 1.f;
    uint32_t m_sceneFbo = 0, m_sceneColor = 0, m_sceneDepth = 0;
    int m_sceneWidth = 0, m_sceneHeight = 0;
    bool m_softwareRasteriser = false; // scales the scene up with nearest pixels
    bool m_inScene = false;            // this frame's scene is being drawn into the target
    PassParams m_pass;
    Matrix4 m_viewProj{1.f};
    std::unordered_map<uint32_t, GpuMesh> m_meshes;
    std::unordered_map<uint32_t, GpuTexture> m_textures;
};
} // namespace Platform
