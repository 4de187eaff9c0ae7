/*
 * Turns a sprite into one blended, two-sided draw item, using a quad built on the first draw and
 * kept until SetSprite drops it.
 */
#include "Platform/Render/SpriteRenderer.h"

#include "Platform/Core/GameObject.h"

namespace Platform
{
void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite)
{
    m_sprite = std::move(sprite);
    m_mesh.reset();
}

void SpriteRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera&)
{
    if (!m_sprite)
        return;
    if (!m_mesh)
    {
        const Vector2 size = m_sprite->Size();
        m_mesh = Mesh::Quad(size.x, size.y);
        // Maps the quad's coordinates into the sprite's rectangle: with x 0.5 and width 0.25, a u
        // of 1 becomes 0.75.
        const Vector4 r = m_sprite->UvRect();
        for (Vertex& v : m_mesh->vertices)
            v.uv = Vector2(r.x + v.uv.x * r.z, r.y + v.uv.y * r.w);
        m_mesh->MarkChanged();
    }
    DrawItem item;
    // The item holds a raw pointer, so this renderer must keep the mesh alive until the item is
    // drawn.
    item.mesh = m_mesh.get();
    item.model = GetTransform().LocalToWorldMatrix();
    Resolve(item);
    const Color base = SharedMaterials().empty() ? Color{} : item.color;
    item.color = Color{base.r * m_color.r, base.g * m_color.g, base.b * m_color.b, base.a * m_color.a};
    item.shader = ShaderKind::Sprite;
    item.blended = true;
    item.twoSided = true;
    item.texture = m_sprite->GetTexture().get();
    out.push_back(item);
}
} // namespace Platform
