#pragma once
// A TrueType or OpenType font baked once into a glyph atlas (Latin-1) by FreeType's rasterizer,
// and the layout of text with it. A font that cannot be read logs an error and lays out nothing.
#include "Platform/Core/Math.h"
#include "Platform/Render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
struct GlyphQuad
{
    Vector2 min; // pixels, y up, from the top-left corner of the text block
    Vector2 max;
    Vector2 uvMin;
    Vector2 uvMax;
};

struct TextLayout
{
    std::vector<GlyphQuad> quads;
    Vector2 size{0.f};      // width of the box (widest line or the wrap width), height of all lines
    float widestLine = 0.f; // may pass the wrap width when one word is longer than it
};

class Font
{
public:
    /// Debian's DejaVu Sans.
    static constexpr const char* BuiltInPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Font files above this size are not read.
    static constexpr size_t MaxFileBytes = 64u * 1024u * 1024u;

    /// Where Default() reads its font (BuiltInPath unless changed).
    static void SetDefaultPath(std::string path);
    static const std::string& DefaultPath();
    /// The font at DefaultPath(), loaded on first use; when that one cannot be read (its error
    /// logged once), the font at BuiltInPath; nullptr when neither reads.
    static std::shared_ptr<Font> Default();
    /// nullptr with one logged error when the file is missing, not a regular file or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// The font in `bytes` (`name` for the log line); nullptr with one logged error when FreeType
    /// does not read it or no glyph of it draws.
    static std::shared_ptr<Font> FromBytes(std::span<const uint8_t> bytes, const std::string& name);

    const std::shared_ptr<Texture>& Atlas() const { return m_atlas; }
    /// Lines broken at '\n' and, when `wrapWidth` > 0, between words to fit it. Each line is
    /// placed across the box by `across` (0 left, 0.5 centre, 1 right).
    TextLayout Layout(std::string_view utf8, float pixelHeight, float wrapWidth, float across,
                      float lineSpacing = 1.f) const;
    /// Height of one line at `pixelHeight`.
    float LineHeight(float pixelHeight, float lineSpacing = 1.f) const;

private:
    struct FreeTypeFace;
    static std::shared_ptr<Font> Bake(std::span<const uint8_t> bytes, std::string& problem);

    struct Glyph
    {
        float x0, y0, x1, y1; // atlas pixels
        float xoff, yoff, advance;
    };
    std::shared_ptr<Texture> m_atlas;
    std::vector<Glyph> m_glyphs; // code points FirstChar..
    float m_bakedHeight = 64.f;
    float m_ascent = 0.f; // at the baked height
    float m_lineGap = 0.f;
};
} // namespace Platform
