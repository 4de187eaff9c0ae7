/*
 * Turns a string into glyph quads: Populate takes a size from SizeFor, lays the text out and adds
 * a quad per glyph, textured from the atlas GetTexture returns. SizeFor works in canvas units,
 * Populate in screen units, so the scale factor is divided out and multiplied back. Without a font
 * nothing is drawn.
 */
#include "Platform/UI/Text.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void Text::SetBestFit(bool on, float minSize, float maxSize)
{
    // Minimum 0 with maximum -5 becomes 1 and 1, so the range is never inverted.
    const float low = std::max(1.f, minSize);
    Change(m_bestFit, on);
    Change(m_minSize, low);
    Change(m_maxSize, std::max(low, maxSize));
}

float Text::SizeFor(Vector2 box) const
{
    const std::shared_ptr<Font> font = GetFont();
    if (!m_bestFit || !font || m_text.empty())
        return m_fontSize;
    auto fits = [&](float size)
    {
        const TextLayout layout = font->Layout(m_text, size, m_wrap ? box.x : 0.f, 0.f, m_lineSpacing);
        return layout.widestLine <= box.x && layout.size.y <= box.y;
    };
    // The text's extent grows with the size, so the largest fitting size is found by halving.
    int low = static_cast<int>(std::ceil(m_minSize)), high = static_cast<int>(std::floor(m_maxSize));
    // Stays the answer when nothing fits or no whole size lies in range: 10.2 to 10.8 searches 11
    // to 10, so not at all.
    float best = m_minSize;
    while (low <= high)
    {
        const int mid = low + (high - low) / 2;
        if (fits(static_cast<float>(mid)))
        {
            best = static_cast<float>(mid);
            low = mid + 1;
        }
        else
            high = mid - 1;
    }
    return best;
}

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
    // The floor avoids dividing by a zero scale.
    const float size = SizeFor(r.Size() / std::max(scaleFactor, 1e-6f));
    const TextLayout layout =
        font->Layout(m_text, size * scaleFactor, m_wrap ? width : 0.f, across, m_lineSpacing);
    // Spare room is shared out by the anchor: width 100, text 60, across 0.5 starts 20 in. Down
    // counts from the top edge, max.y.
    const Vector2 origin(r.min.x + (width - layout.size.x) * across,
                         r.max.y - (r.Size().y - layout.size.y) * down);
    const Vector4 color = FinalColor(alpha);
    for (const GlyphQuad& q : layout.quads)
        AddQuad(mesh, origin + q.min, origin + q.max, q.uvMin, q.uvMax, color);
}
} // namespace Platform
