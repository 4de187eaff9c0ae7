/*
 * Bakes a font's glyphs into one white texture with coverage in alpha, then turns UTF-8 text into
 * quads that index it. Load fills the atlas and the glyph table in code point order, and Layout
 * depends on that order to look glyphs up. Layout first breaks the text into measured lines, then
 * places each line's glyphs in a box with y up and its origin at the top left. Sizes are stored at
 * the baked height and scaled to the requested one.
 */
#include "Platform/Render/Font.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace Platform
{
namespace
{
constexpr int FirstChar = 32;
constexpr int CharCount = 224; // up to U+00FF
constexpr int AtlasSize = 1024;

std::string& DefaultPathRef()
{
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

// Next code point of UTF-8 text; malformed bytes read as '?'.
uint32_t NextCodePoint(std::string_view s, size_t& i)
{
    // Consumes at least one byte whatever it holds, so a loop over the text ends.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0)
        return '?';
    // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1F, giving
    // 3; the next byte makes it 0xE9.
    uint32_t cp = b & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k)
    {
        // The offending byte is not consumed, so it is read again as the start of the next
        // character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    }
    return cp;
}
} // namespace

void Font::SetDefaultPath(std::string path)
{
    DefaultPathRef() = std::move(path);
}
const std::string& Font::DefaultPath()
{
    return DefaultPathRef();
}

std::shared_ptr<Font> Font::Default()
{
    static std::string loadedPath;
    static std::shared_ptr<Font> font;
    static bool tried = false;
    // A failed load is remembered too, so it is not retried until the default path changes.
    if (!tried || loadedPath != DefaultPath())
    {
        tried = true;
        loadedPath = DefaultPath();
        font = Load(loadedPath);
    }
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // A missing file leaves the data empty, so it ends here as well.
    if (data.empty() || stbtt_GetNumberOfFonts(data.data()) < 1 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
    {
        Log::Error("Font: cannot read a TrueType font at '" + path + "'; text draws nothing");
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    std::vector<unsigned char> bitmap(static_cast<size_t>(AtlasSize) * AtlasSize);
    std::vector<stbtt_bakedchar> baked(CharCount);
    if (stbtt_BakeFontBitmap(data.data(), 0, font->m_bakedHeight, bitmap.data(), AtlasSize, AtlasSize,
                             FirstChar, CharCount, baked.data()) == 0)
    {
        Log::Error("Font: cannot bake the glyphs of '" + path + "'");
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // This scale maps ascent minus descent to the baked height, which is why LineHeight adds only
    // the line gap.
    const float scale = stbtt_ScaleForPixelHeight(&info, font->m_bakedHeight);
    font->m_ascent = static_cast<float>(ascent) * scale;
    font->m_lineGap = static_cast<float>(gap) * scale;

    font->m_atlas = std::make_shared<Texture>(AtlasSize, AtlasSize, "FontAtlas");
    auto& px = font->m_atlas->Pixels();
    for (int y = 0; y < AtlasSize; ++y)
        for (int x = 0; x < AtlasSize; ++x)
        {
            // Texture rows go bottom to top; the baked bitmap's go top to bottom.
            const size_t dst =
                (static_cast<size_t>(AtlasSize - 1 - y) * AtlasSize + static_cast<size_t>(x)) * 4;
            // White texels let the draw colour tint the text, while alpha carries the shape.
            px[dst] = px[dst + 1] = px[dst + 2] = 255;
            px[dst + 3] = bitmap[static_cast<size_t>(y) * AtlasSize + static_cast<size_t>(x)];
        }
    font->m_atlas->MarkChanged();
    for (const stbtt_bakedchar& c : baked)
        font->m_glyphs.push_back({static_cast<float>(c.x0), static_cast<float>(c.y0),
                                  static_cast<float>(c.x1), static_cast<float>(c.y1), c.xoff, c.yoff,
                                  c.xadvance});
    return font;
}

float Font::LineHeight(float pixelHeight, float lineSpacing) const
{
    // With a baked height of 64 and a gap of 4, text at 32 pixels gets lines of 34.
    return (m_bakedHeight + m_lineGap) * pixelHeight / m_bakedHeight * lineSpacing;
}

TextLayout Font::Layout(std::string_view utf8, float pixelHeight, float wrapWidth, float across,
                        float lineSpacing) const
{
    TextLayout layout;
    if (m_glyphs.empty() || pixelHeight <= 0.f)
        return layout;
    const float k = pixelHeight / m_bakedHeight;
    auto glyphOf = [&](uint32_t cp) -> const Glyph&
    {
        // Characters outside U+0020 to U+00FF are measured and drawn as a question mark.
        if (cp < FirstChar || cp >= FirstChar + CharCount)
            cp = '?';
        return m_glyphs[cp - FirstChar];
    };

    // Break into lines of code points.
    std::vector<std::vector<uint32_t>> lines(1);
    std::vector<float> widths(1, 0.f);
    std::vector<uint32_t> word;
    float wordWidth = 0.f;
    auto flushWord = [&]
    {
        if (word.empty())
            return;
        // An empty line takes the word however long it is, so a word wider than the box is not
        // split. With a wrap width of 100, a line of 60 and a word of 50, the word starts a new
        // line.
        if (wrapWidth > 0.f && widths.back() > 0.f && widths.back() + wordWidth > wrapWidth)
        {
            // Drop the space that ended the previous line.
            while (!lines.back().empty() && lines.back().back() == ' ')
            {
                // The width shrinks with the dropped space, so centring and right alignment go by
                // the visible text.
                widths.back() -= glyphOf(' ').advance * k;
                lines.back().pop_back();
            }
            lines.emplace_back();
            widths.push_back(0.f);
        }
        lines.back().insert(lines.back().end(), word.begin(), word.end());
        widths.back() += wordWidth;
        word.clear();
        wordWidth = 0.f;
    };
    for (size_t i = 0; i < utf8.size();)
    {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n')
        {
            // The pending word still belongs to the line that ends here.
            flushWord();
            lines.emplace_back();
            widths.push_back(0.f);
            continue;
        }
        // Skipped, so CR LF counts as one break.
        if (cp == '\r')
            continue;
        // A space is stored at the end of its word, so its advance is part of the word's width.
        word.push_back(cp);
        wordWidth += glyphOf(cp).advance * k;
        if (cp == ' ')
            flushWord();
    }
    // Text need not end in a space or newline, so the last word is still pending.
    flushWord();

    float widest = 0.f;
    for (float w : widths)
        widest = std::max(widest, w);
    layout.widestLine = widest;
    const float box = wrapWidth > 0.f ? wrapWidth : widest;
    const float lineHeight = LineHeight(pixelHeight, lineSpacing);
    const float uScale = 1.f / static_cast<float>(AtlasSize);
    for (size_t l = 0; l < lines.size(); ++l)
    {
        // In a box of 200, a line of 120 with across 0.5 starts at 40.
        float x = (box - widths[l]) * across;
        // The first baseline lies one ascent below the top; y goes up, so it is negative.
        const float baseline = -(m_ascent * k + static_cast<float>(l) * lineHeight);
        for (uint32_t cp : lines[l])
        {
            const Glyph& g = glyphOf(cp);
            const float w = (g.x1 - g.x0) * k, h = (g.y1 - g.y0) * k;
            // A blank glyph such as the space makes no quad but still advances.
            if (w > 0.f && h > 0.f)
            {
                GlyphQuad q;
                // The glyph's yoff runs downwards from the baseline to its top. At k 0.5, a yoff
                // of -40 and a height of 48 put the top 20 above the baseline and the bottom 4
                // below it.
                q.min = Vector2(x + g.xoff * k, baseline - (g.yoff * k + h));
                q.max = Vector2(q.min.x + w, baseline - g.yoff * k);
                // V is flipped because Load stored the atlas rows bottom to top.
                q.uvMin = Vector2(g.x0 * uScale, 1.f - g.y1 * uScale);
                q.uvMax = Vector2(g.x1 * uScale, 1.f - g.y0 * uScale);
                layout.quads.push_back(q);
            }
            x += g.advance * k;
        }
    }
    layout.size = Vector2(box, lineHeight * static_cast<float>(lines.size()));
    return layout;
}
} // namespace Platform
