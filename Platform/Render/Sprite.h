#pragma once
// A rectangle of a texture drawn flat: by a sprite renderer in the scene or by a UI image.
#include "Platform/Core/Math.h"
#include "Platform/Render/Texture.h"

#include <memory>
#include <string>

namespace Platform
{
class Sprite
{
public:
    /// The whole texture (or `uvRect`: x, y, width, height in 0..1), `pixelsPerUnit` for scene size.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = "Sprite",
                                          Vector4 uvRect = Vector4(0.f, 0.f, 1.f, 1.f),
                                          float pixelsPerUnit = 100.f);

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    Vector4 UvRect() const { return m_uvRect; }
    /// Size in scene units.
    Vector2 Size() const;
    /// Size of the sprite's rectangle in texture pixels.
    Vector2 PixelSize() const;
    /// Nine-slice borders in texture pixels: left, bottom, right, top. A sliced UI image keeps
    /// these margins at their size and stretches the middle.
    Vector4 Border() const { return m_border; }
    /// Negative margins count as 0.
    void SetBorder(Vector4 border) { m_border = glm::max(border, Vector4(0.f)); }

private:
    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Vector4 m_uvRect{0.f, 0.f, 1.f, 1.f};
    float m_pixelsPerUnit = 100.f;
    Vector4 m_border{0.f};
};
} // namespace Platform
