#include "Platform/UI/Text.h"

namespace Platform
{
const Texture* Text::GetTexture() const
{
    const std::shared_ptr<Font> font = GetFont();
    return font ? font->Atlas().get() : nullptr;
}

void Text::Populate(Mesh& mesh, const UiRect& r, float alpha, float scaleFactor) const
{
    const std::shared_ptr<Font> font = GetFont();
    if (!font || m_text.empty())
        return;
    const float across = AnchorAcross(m_alignment), down = AnchorDown(m_alignment);
    const float width = r.Size().x;
    const TextLayout layout =
        font->Layout(m_text, m_fontSize * scaleFactor, m_wrap ? width : 0.f, across, m_lineSpacing);
    const Vector2 origin(r.min.x + (width - layout.size.x) * across,
                         r.max.y - (r.Size().y - layout.size.y) * down);
    const Vector4 color = FinalColor(alpha);
    for (const GlyphQuad& q : layout.quads)
        AddQuad(mesh, origin + q.min, origin + q.max, q.uvMin, q.uvMax, color);
}
} // namespace Platform
