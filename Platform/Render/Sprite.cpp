/*
 * Builds sprites through Create, which leaves a texture set and the scale above zero, so the size
 * methods can read and divide without checks.
 */
#include "Platform/Render/Sprite.h"

#include <algorithm>

namespace Platform
{
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name, Vector4 uvRect,
                                       float pixelsPerUnit)
{
    auto s = std::make_shared<Sprite>();
    s->m_texture = texture ? std::move(texture) : Texture::White();
    s->m_name = std::move(name);
    s->m_uvRect = uvRect;
    s->m_pixelsPerUnit = std::max(pixelsPerUnit, 1e-3f);
    return s;
}

Vector2 Sprite::PixelSize() const
{
    return Vector2(static_cast<float>(m_texture->Width()) * m_uvRect.z,
                   static_cast<float>(m_texture->Height()) * m_uvRect.w);
}

Vector2 Sprite::Size() const
{
    // A 200 by 100 pixel rectangle at 100 pixels per unit measures 2 by 1 units.
    return PixelSize() / m_pixelsPerUnit;
}
} // namespace Platform
