/*
 * Bakes the glyphs of one font file into a single texture at one size and lays out text as quads
 * that sample it. Load reads the bytes and FromBytes reports what Bake rejects; Default keeps one
 * shared result until the default path changes. Layout scales the baked measures by the ratio of
 * wanted to baked height, so one atlas serves all sizes. Glyph boxes are kept in pixels from the
 * atlas's top while texture rows run upwards, so the copy in Bake and the texture coordinates in
 * Layout must flip the same way.
 */
#include "Platform/Render/Font.h"

#include "Platform/Core/Log.h"
#include "Platform/Storage/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Platform
{
namespace
{
constexpr int FirstChar = 32;
constexpr int CharCount = 224; // up to U+00FF
constexpr int AtlasSize = 1024;
constexpr float BakedHeight = 64.f;
constexpr int Padding = 1; // empty pixels around each glyph, so filtering never reads a neighbour

// Built on first use, so it is ready even when another file's static initialiser sets the path.
std::string& DefaultPathRef()
{
    static std::string path = Font::BuiltInPath;
    return path;
}

// Glyphs placed left to right in rows as tall as their tallest.
struct AtlasPacker
{
    // The next free corner. A 40 by 50 glyph placed at (1, 1) moves x to 42; if it is the tallest
    // in its row, the next row starts at y = 52.
    int x = Padding, y = Padding, rowHeight = 0;

    bool Place(int w, int h, int& outX, int& outY)
    {
        // Tested before the cursor moves, so a glyph too large for the atlas does not waste the
        // rest of the current row.
        if (w > AtlasSize - 2 * Padding || h > AtlasSize - 2 * Padding)
            return false;
        if (x + w + Padding > AtlasSize)
        {
            x = Padding;
            y += rowHeight + Padding;
            rowHeight = 0;
        }
        // A refusal here does not close the atlas: a later, shorter glyph may still fit.
        if (y + h + Padding > AtlasSize)
            return false;
        outX = x;
        outY = y;
        x += w + Padding;
        rowHeight = std::max(rowHeight, h);
        return true;
    }
};

// Every pixel white with alpha 0: one row made, then copied down the atlas (a loop over its
// million pixels would cost more than rasterizing the glyphs).
void ClearToTransparentWhite(std::vector<uint8_t>& px)
{
    std::vector<uint8_t> row(static_cast<size_t>(AtlasSize) * 4, 255);
    // With the same colour everywhere, filtering at a glyph's edge fades it without darkening it.
    for (size_t alpha = 3; alpha < row.size(); alpha += 4)
        row[alpha] = 0;
    for (auto at = px.begin(); px.end() - at >= static_cast<ptrdiff_t>(row.size());
         at += static_cast<ptrdiff_t>(row.size()))
        std::copy(row.begin(), row.end(), at);
}

// Next code point of UTF-8 text; malformed bytes read as '?'.
uint32_t NextCodePoint(std::string_view s, size_t& i)
{
    // The caller must pass i below the size. At least one byte is consumed on each call, so a loop
    // over the text ends.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    // The lead byte's high bits tell how many continuation bytes follow; a stray continuation byte
    // matches none and gives -1.
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0)
        return '?';
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For C3 A9 this is
    // 3, and the loop makes it (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = b & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k)
    {
        // The offending byte is left unread, so a newline after a cut sequence still breaks the
        // line.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    }
    return cp;
}
} // namespace

// The library and one face over bytes that outlive it; both released together.
struct Font::FreeTypeFace
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    bool Open(std::span<const uint8_t> bytes, std::string& problem)
    {
        if (FT_Init_FreeType(&library) != 0)
        {
            library = nullptr;
            problem = "FreeType does not start";
            return false;
        }
        if (bytes.empty() ||
            FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        {
            face = nullptr;
            problem = "not a font FreeType reads";
            return false;
        }
        // Bitmap-only fonts cannot be scaled to the baked height, and Bake draws outlines only.
        if (!FT_IS_SCALABLE(face))
        {
            problem = "not a scalable font";
            return false;
        }
        return true;
    }
    ~FreeTypeFace()
    {
        // The face goes first: releasing the library also destroys its faces, so the opposite
        // order would touch freed memory.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

void Font::SetDefaultPath(std::string path)
{
    // Takes effect at the next call of Default, which compares paths.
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
    if (!tried || loadedPath != DefaultPath())
    {
        // Set before loading, so a failed load is not repeated, nor logged again, until the path
        // changes.
        tried = true;
        loadedPath = DefaultPath();
        // Callers still holding the previous font keep it alive through their own pointer.
        font = Load(loadedPath);
        // A font that was asked for and cannot be read: its one error line, then the usual font.
        if (!font && loadedPath != BuiltInPath)
            font = Load(BuiltInPath);
    }
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path)
{
    const Result<std::vector<uint8_t>> bytes = AtomicFile::Read(path, MaxFileBytes);
    if (!bytes)
    {
        Log::Error("Font: cannot read a font at '" + path + "' (" + bytes.Error() + ")");
        return nullptr;
    }
    // The bytes need to last only for this call: Bake copies the pixels out and closes the face
    // before returning.
    return FromBytes(bytes.Value(), path);
}

std::shared_ptr<Font> Font::FromBytes(std::span<const uint8_t> bytes, const std::string& name)
{
    std::string problem;
    std::shared_ptr<Font> font = Bake(bytes, problem);
    if (!font)
        Log::Error("Font: cannot read a font at '" + name + "' (" + problem + ")");
    return font;
}

std::shared_ptr<Font> Font::Bake(std::span<const uint8_t> bytes, std::string& problem)
{
    FreeTypeFace face;
    if (!face.Open(bytes, problem))
        return nullptr;
    FT_Face ft = face.face;
    // Scaled like the baked height's ascent-to-descent span, not the em square.
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    // In 1/64 pixel, so 64 pixels are 4096. The width left at zero follows the height's scale.
    request.height = static_cast<FT_Long>(BakedHeight * 64.f);
    if (FT_Request_Size(ft, &request) != 0)
    {
        problem = "no size of " + std::to_string(static_cast<int>(BakedHeight)) + " pixels";
        return nullptr;
    }

    auto font = std::make_shared<Font>();
    font->m_bakedHeight = BakedHeight;
    const FT_Size_Metrics& metrics = ft->size->metrics;
    font->m_ascent = static_cast<float>(metrics.ascender) / 64.f;
    const float span = static_cast<float>(metrics.ascender - metrics.descender) / 64.f;
    // What the font's line step adds beyond ascent to descent: a step of 70 over a span of 64
    // gives 6, and a step below the span gives 0.
    font->m_lineGap = std::clamp(static_cast<float>(metrics.height) / 64.f - span, 0.f, BakedHeight);
    if (!std::isfinite(font->m_ascent) || std::fabs(font->m_ascent) > 4.f * BakedHeight)
        font->m_ascent = BakedHeight * 0.8f;

    font->m_atlas = std::make_shared<Texture>(AtlasSize, AtlasSize, "FontAtlas");
    auto& px = font->m_atlas->Pixels();
    ClearToTransparentWhite(px);
    AtlasPacker packer;
    int drawn = 0;
    // Skipped characters keep their entry too, so Layout can index by code point minus FirstChar.
    font->m_glyphs.resize(CharCount);
    for (int c = 0; c < CharCount; ++c)
    {
        Glyph& glyph = font->m_glyphs[static_cast<size_t>(c)];
        glyph = {};
        if (FT_Load_Char(ft, static_cast<FT_ULong>(FirstChar + c), FT_LOAD_TARGET_LIGHT) != 0)
            continue;
        const FT_GlyphSlot slot = ft->glyph;
        // Unhinted advances: text is drawn at many sizes scaled from the baked one.
        const float advance = static_cast<float>(slot->linearHoriAdvance) / 65536.f;
        // The advance is 16.16 fixed point: 2097152 is 32 pixels. It is stored before the skips
        // below, so a space, which has no pixels, still moves the pen.
        glyph.advance = std::isfinite(advance) ? std::clamp(advance, 0.f, 4.f * BakedHeight) : 0.f;
        // Rendered only when it fits the atlas: a garbled outline can span thousands of pixels,
        // and rasterizing that costs seconds and hundreds of megabytes for nothing.
        constexpr FT_Pos MaxSpan = static_cast<FT_Pos>(AtlasSize) * 64;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        // The control box encloses the outline's points, curve handles included, so it bounds the
        // glyph without rasterizing it. Its units are 1/64 pixel, hence the factor in MaxSpan.
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        if (box.xMax - box.xMin > MaxSpan || box.yMax - box.yMin > MaxSpan ||
            FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
            continue;
        // The bitmap belongs to the face's slot and is replaced by the next load, so it is copied
        // within this iteration.
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0 ||
            !bitmap.buffer)
            continue;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        int x = 0, y = 0;
        // A glyph that finds no room keeps its advance and an empty box: it shows as a gap.
        if (!packer.Place(w, h, x, y))
            continue;
        for (int row = 0; row < h; ++row)
        {
            // A negative pitch means the bottom row comes first in memory: with 10 rows, the top
            // one starts 9 pitches in.
            const unsigned char* source =
                bitmap.pitch >= 0 ? bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch
                                  : bitmap.buffer + static_cast<ptrdiff_t>(h - 1 - row) * -bitmap.pitch;
            // Texture rows go bottom to top; the glyph's go top to bottom.
            const size_t line = static_cast<size_t>(AtlasSize - 1 - (y + row)) * AtlasSize;
            // The 3 selects the alpha byte, leaving the colour white. Glyph row 0 at y = 1 lands
            // in texture row 1022.
            uint8_t* alpha = px.data() + (line + static_cast<size_t>(x)) * 4 + 3;
            for (int col = 0; col < w; ++col, alpha += 4)
                *alpha = source[col];
        }
        glyph.x0 = static_cast<float>(x);
        glyph.y0 = static_cast<float>(y);
        glyph.x1 = static_cast<float>(x + w);
        glyph.y1 = static_cast<float>(y + h);
        glyph.xoff = static_cast<float>(slot->bitmap_left);
        // FreeType measures the bitmap's top upwards from the baseline, while offsets here run
        // downwards: 45 above becomes -45.
        glyph.yoff = -static_cast<float>(slot->bitmap_top);
        ++drawn;
    }
    if (drawn == 0)
    {
        problem = "no glyph of U+0020..U+00FF draws";
        return nullptr;
    }
    font->m_atlas->MarkChanged();
    return font;
}

float Font::LineHeight(float pixelHeight, float lineSpacing) const
{
    // With a gap of 6, text 32 pixels high at spacing 1 steps (64 + 6) * 32 / 64 = 35 pixels.
    return (m_bakedHeight + m_lineGap) * pixelHeight / m_bakedHeight * lineSpacing;
}

TextLayout Font::Layout(std::string_view utf8, float pixelHeight, float wrapWidth, float across,
                        float lineSpacing) const
{
    TextLayout layout;
    if (m_glyphs.empty() || pixelHeight <= 0.f)
        return layout;
    const float k = pixelHeight / m_bakedHeight;
    // Measuring and drawing both go through this, so a character outside the atlas takes the width
    // of the '?' drawn for it.
    auto glyphOf = [&](uint32_t cp) -> const Glyph&
    {
        if (cp < FirstChar || cp >= FirstChar + CharCount)
            cp = '?';
        return m_glyphs[cp - FirstChar];
    };

    // Break into lines of code points.
    std::vector<std::vector<uint32_t>> lines(1);
    // Parallel to lines: both must grow together.
    std::vector<float> widths(1, 0.f);
    std::vector<uint32_t> word;
    float wordWidth = 0.f;
    auto flushWord = [&]
    {
        if (word.empty())
            return;
        // A line that is still empty takes the word whatever its width, so an overlong word
        // overflows instead of being split. The word's own trailing space counts: at wrap width
        // 100, a line of 60 and a word of 45 break.
        if (wrapWidth > 0.f && widths.back() > 0.f && widths.back() + wordWidth > wrapWidth)
        {
            // Drop the space that ended the previous line.
            while (!lines.back().empty() && lines.back().back() == ' ')
            {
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
            flushWord();
            lines.emplace_back();
            widths.push_back(0.f);
            continue;
        }
        // Dropped so that CR LF makes one break, not a stray '?'.
        if (cp == '\r')
            continue;
        word.push_back(cp);
        wordWidth += glyphOf(cp).advance * k;
        // The space stays at the end of its word, which makes it the only place where a line may
        // wrap.
        if (cp == ' ')
            flushWord();
    }
    // The last word has no space or newline after it to flush it.
    flushWord();

    float widest = 0.f;
    for (float w : widths)
        widest = std::max(widest, w);
    layout.widestLine = widest;
    // Without wrapping, the widest line is the box that shorter ones are aligned in.
    const float box = wrapWidth > 0.f ? wrapWidth : widest;
    const float lineHeight = LineHeight(pixelHeight, lineSpacing);
    const float uScale = 1.f / static_cast<float>(AtlasSize);
    for (size_t l = 0; l < lines.size(); ++l)
    {
        // 0 aligns left, 0.5 centres, 1 aligns right: a line of 120 in a box of 200 starts at 40
        // when centred. An overflowing line gets a negative start unless aligned left.
        float x = (box - widths[l]) * across;
        // y is 0 at the top of the block and falls with each line.
        const float baseline = -(m_ascent * k + static_cast<float>(l) * lineHeight);
        for (uint32_t cp : lines[l])
        {
            const Glyph& g = glyphOf(cp);
            const float w = (g.x1 - g.x0) * k, h = (g.y1 - g.y0) * k;
            if (w > 0.f && h > 0.f)
            {
                GlyphQuad q;
                // With k = 1, yoff -45 and height 50, the quad runs from 5 below the baseline to
                // 45 above it.
                q.min = Vector2(x + g.xoff * k, baseline - (g.yoff * k + h));
                q.max = Vector2(q.min.x + w, baseline - g.yoff * k);
                // v grows upwards, so the glyph's bottom edge y1 gives the smaller v.
                q.uvMin = Vector2(g.x0 * uScale, 1.f - g.y1 * uScale);
                q.uvMax = Vector2(g.x1 * uScale, 1.f - g.y0 * uScale);
                layout.quads.push_back(q);
            }
            x += g.advance * k;
        }
    }
    // Empty text still has one line, so its size is one line high and, without wrapping, zero
    // wide.
    layout.size = Vector2(box, lineHeight * static_cast<float>(lines.size()));
    return layout;
}
} // namespace Platform
