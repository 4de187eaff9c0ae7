/*
 * Turns a sprite into one draw item over a quad that is built on first need and dropped when the
 * sprite changes, so culling and drawing share the same mesh.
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

const Mesh* SpriteRenderer::SpriteMesh()
{
    if (!m_sprite)
        return nullptr;
    if (!m_mesh)
    {
        const Vector2 size = m_sprite->Size();
        m_mesh = Mesh::Quad(size.x, size.y);
        const Vector4 r = m_sprite->UvRect();
        // Maps the quad's own uv into the sprite's rectangle: with r.x 0.5 and r.z 0.25, a u of 1
        // becomes 0.75.
        for (Vertex& v : m_mesh->vertices)
            v.uv = Vector2(r.x + v.uv.x * r.z, r.y + v.uv.y * r.w);
        m_mesh->MarkChanged();
    }
    return m_mesh.get();
}

bool SpriteRenderer::LocalBounds(Vector3& min, Vector3& max)
{
    const Mesh* mesh = SpriteMesh();
    return mesh && MeasuredBounds(*mesh, min, max);
}

void SpriteRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera&)
{
    const Mesh* mesh = SpriteMesh();
    if (!mesh)
        return;
    DrawItem item;
    item.mesh = mesh;
    item.model = GetTransform().LocalToWorldMatrix();
    Resolve(item);
    const Color base = SharedMaterials().empty() ? Color{} : item.color;
    item.color = Color{base.r * m_color.r, base.g * m_color.g, base.b * m_color.b, base.a * m_color.a};
    // Set after Resolve, so these replace whatever the material and overrides chose.
    item.shader = ShaderKind::Sprite;
    item.blended = true;
    item.twoSided = true;
    item.texture = m_sprite->GetTexture().get();
    out.push_back(item);
}
} // namespace Platform
