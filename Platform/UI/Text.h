#pragma once
// A UI label: text in a font size of canvas units, a colour, an alignment in its rectangle and
// word wrapping at the rectangle's width. With best fit on, the size drawn is the largest whole
// size between the minimum and the maximum at which the text fits its rectangle (the minimum when
// none fits). Draws nothing when no font can be read.
#include "Platform/Render/Font.h"
#include "Platform/Render/TextAnchor.h"
#include "Platform/UI/Graphic.h"

#include <memory>
#include <string>

namespace Platform
{
class Text final : public Graphic
{
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { Change(m_text, std::move(text)); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { Change(m_fontSize, std::max(0.f, size)); }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { Change(m_alignment, a); }
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool wrap) { Change(m_wrap, wrap); }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s) { Change(m_lineSpacing, s); }
    bool BestFit() const { return m_bestFit; }
    /// Sizes in canvas units; the maximum is at least the minimum.
    void SetBestFit(bool on, float minSize, float maxSize);
    float MinSize() const { return m_minSize; }
    float MaxSize() const { return m_maxSize; }
    /// The size drawn in a box of `box` canvas units: FontSize(), or the best fit.
    float SizeFor(Vector2 box) const;

    /// None: the default font.
    void SetFont(std::shared_ptr<Font> font) { Change(m_font, std::move(font)); }
    std::shared_ptr<Font> GetFont() const { return m_font ? m_font : Font::Default(); }

    void Populate(Mesh& mesh, const UiRect& screenRect, float alpha, float scaleFactor) const override;
    const Texture* GetTexture() const override;

private:
    std::string m_text;
    float m_fontSize = 40.f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrap = true;
    float m_lineSpacing = 1.f;
    std::shared_ptr<Font> m_font;
    bool m_bestFit = false;
    float m_minSize = 10.f;
    float m_maxSize = 40.f;
};
} // namespace Platform
