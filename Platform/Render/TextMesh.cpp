/*
 * Lays a string out with a font and turns each glyph into a textured quad in the local XY plane.
 * The setters only mark the mesh dirty, and GetMesh rebuilds it on demand, so several edits before
 * a draw cost one layout. CollectDraws goes through GetMesh and pairs the result with the font's
 * atlas.
 */
#include "Platform/Render/TextMesh.h"

#include "Platform/Core/GameObject.h"

#include <algorithm>

namespace Platform
{
void TextMesh::SetText(std::string text)
{
    // Setting the same string again costs a comparison, not a new layout.
    if (text != m_text)
    {
        m_text = std::move(text);
        m_dirty = true;
    }
}
void TextMesh::SetFontSize(int size)
{
    m_fontSize = std::max(1, size);
    m_dirty = true;
}
void TextMesh::SetCharacterSize(float size)
{
    m_characterSize = std::max(1e-4f, size);
    m_dirty = true;
}
void TextMesh::SetColor(const Color& c)
{
    // The colour is stored in every vertex, so changing it needs a rebuild too.
    m_color = c;
    m_dirty = true;
}
void TextMesh::SetAnchor(TextAnchor anchor)
{
    m_anchor = anchor;
    m_dirty = true;
}
void TextMesh::SetAlignment(float across)
{
    m_across = std::clamp(across, 0.f, 1.f);
    m_dirty = true;
}
void TextMesh::SetFont(std::shared_ptr<Font> font)
{
    m_font = std::move(font);
    m_dirty = true;
}

const Mesh& TextMesh::GetMesh()
{
    if (m_dirty)
        Rebuild();
    return *m_mesh;
}

void TextMesh::Rebuild()
{
    m_dirty = false;
    m_mesh->vertices.clear();
    m_mesh->indices.clear();
    const std::shared_ptr<Font> font = m_font ? m_font : Font::Default();
    if (font)
    {
        // Lay out at the atlas's own size and scale to world units afterwards.
        const float pixel = 64.f;
        const float unitsPerPixel = static_cast<float>(m_fontSize) * m_characterSize * 0.1f / font->LineHeight(pixel);
        const TextLayout layout = font->Layout(m_text, pixel, 0.f, m_across);
        // For a 200 by 80 block, MiddleCenter shifts the glyphs by (-100, 40): left by half the
        // width and, as y points up, up by half the height.
        const Vector2 origin(-layout.size.x * AnchorAcross(m_anchor), layout.size.y * AnchorDown(m_anchor));
        const Vector4 c(m_color.r, m_color.g, m_color.b, m_color.a);
        const Vector3 n(0, 0, -1);
        for (const GlyphQuad& q : layout.quads)
        {
            const Vector2 a = (q.min + origin) * unitsPerPixel, b = (q.max + origin) * unitsPerPixel;
            const uint32_t base = m_mesh->AddVertex({Vector3(a.x, a.y, 0), n, q.uvMin, c});
            m_mesh->AddVertex({Vector3(b.x, a.y, 0), n, Vector2(q.uvMax.x, q.uvMin.y), c});
            m_mesh->AddVertex({Vector3(b.x, b.y, 0), n, q.uvMax, c});
            m_mesh->AddVertex({Vector3(a.x, b.y, 0), n, Vector2(q.uvMin.x, q.uvMax.y), c});
            m_mesh->AddTriangle(base, base + 1, base + 2, n);
            m_mesh->AddTriangle(base, base + 2, base + 3, n);
        }
    }
    m_mesh->MarkChanged();
}

void TextMesh::CollectDraws(std::vector<DrawItem>& out, const Camera&)
{
    const Mesh& mesh = GetMesh();
    if (mesh.indices.empty())
        return;
    const std::shared_ptr<Font> font = m_font ? m_font : Font::Default();
    DrawItem item;
    item.mesh = &mesh;
    item.model = GetTransform().LocalToWorldMatrix();
    Resolve(item);
    // The vertices already carry the text colour, so without shared materials the item gets a
    // default colour in place of the resolved one.
    if (SharedMaterials().empty())
        item.color = Color{};
    item.shader = ShaderKind::Text;
    item.blended = true;
    item.twoSided = true;
    item.texture = font ? font->Atlas().get() : nullptr;
    out.push_back(item);
}
} // namespace Platform
