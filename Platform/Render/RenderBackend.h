#pragma once
// What the render system asks of a drawing backend: a frame of resolved draw items. The null
// backend records them; the GLES3 backend draws them.
#include "Platform/Core/Math.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/ShaderKind.h"
#include "Platform/Render/Texture.h"

#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace Platform
{
/// A mesh with every material property already resolved.
struct DrawItem
{
    const Mesh* mesh = nullptr;
    /// The range of the mesh's indices to draw; a count of 0 draws them all.
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    Matrix4 model{1.f};
    ShaderKind shader = ShaderKind::Lit;
    Color color{};
    const Texture* texture = nullptr; // none: white
    Vector2 textureOffset{0.f};
    Vector2 textureScale{1.f};
    float alpha = 1.f;
    float playerZ = 0.f;
    Color passedColor{0.55f, 0.55f, 0.6f, 1.f};
    bool blended = false;
    bool twoSided = false;

    /// An item of a pass on top, in screen pixels: unlit, blended, two-sided.
    static DrawItem OnScreen(const Mesh& mesh, const Texture* texture = nullptr)
    {
        DrawItem item;
        item.mesh = &mesh;
        item.shader = ShaderKind::Sprite;
        item.texture = texture;
        item.blended = true;
        item.twoSided = true;
        return item;
    }
};

/// Where the camera and light are for this frame (or the overlay's pixel projection).
struct PassParams
{
    Matrix4 view{1.f};
    Matrix4 projection{1.f};
    Vector3 lightDirection{0.f, -1.f, 0.f}; // direction the light travels
    Color lightColor{1.f, 1.f, 1.f, 1.f};
    Color ambient{0.4f, 0.4f, 0.45f, 1.f};
    bool depthTest = true;

    /// A pass on top of the scene in screen pixels (origin bottom-left), without depth.
    static PassParams OnScreen(int width, int height)
    {
        PassParams pass;
        pass.projection =
            glm::orthoLH_NO(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
        pass.depthTest = false;
        return pass;
    }
};

/// An RGBA8 picture, rows top to bottom.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class RenderBackend
{
public:
    virtual ~RenderBackend() = default;
    /// Size of what is drawn to, in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void BeginFrame(const Color& clear) = 0;
    virtual void BeginPass(const PassParams& pass) = 0;
    virtual void Draw(const DrawItem& item) = 0;
    virtual void EndFrame() = 0;
    /// From the next frame on, the passes with depth (the 3D scene) are drawn at this fraction
    /// of the size (0 < scale <= 1) and scaled up before the passes without depth (the UI)
    /// draw at full size. A backend without pixels ignores it.
    virtual void SetSceneScale(float /*scale*/) {}
    /// The last drawn frame; false when the backend has no pixels.
    virtual bool ReadPixels(Picture& out) = 0;
};
} // namespace Platform
