#pragma once
// A sprite drawn as a quad in the object's local XY plane, facing -Z, tinted by a colour.
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Sprite.h"

namespace Platform
{
class SpriteRenderer final : public Renderer
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;
    /// The sprite's quad: a renderer out of the camera's view is not drawn.
    bool LocalBounds(Vector3& min, Vector3& max) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color{};
    std::shared_ptr<Mesh> m_mesh;
    /// The quad of the sprite's size, made when first needed after the sprite was set.
    const Mesh* SpriteMesh();
};
} // namespace Platform
