#pragma once
// A TrueType font baked once into a glyph atlas (Latin-1), and the layout of text with it.
// A font that cannot be read logs an error and lays out nothing.
#include "Platform/Core/Math.h"
#include "Platform/Render/Texture.h"

#include <memory>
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
    /// Where Default() reads its font (the Debian DejaVu Sans path unless changed).
    static void SetDefaultPath(std::string path);
    static const std::string& DefaultPath();
    /// The font at DefaultPath(), loaded on first use; nullptr (error logged once) when unreadable.
    static std::shared_ptr<Font> Default();
    /// nullptr with a logged error when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);

    const std::shared_ptr<Texture>& Atlas() const { return m_atlas; }
    /// Lines broken at '\n' and, when `wrapWidth` > 0, between words to fit it. Each line is
    /// placed across the box by `across` (0 left, 0.5 centre, 1 right).
    TextLayout Layout(std::string_view utf8, float pixelHeight, float wrapWidth, float across,
                      float lineSpacing = 1.f) const;
    /// Height of one line at `pixelHeight`.
    float LineHeight(float pixelHeight, float lineSpacing = 1.f) const;

private:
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
