#pragma once
// Text drawn in the scene on the object's local XY plane, readable from -Z (from a camera looking
// along +Z). One line is fontSize x characterSize / 10 world units tall.
#include "Platform/Render/Font.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/TextAnchor.h"

#include <string>

namespace Platform
{
class TextMesh final : public Renderer
{
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    float CharacterSize() const { return m_characterSize; }
    void SetCharacterSize(float size);
    Color GetColor() const { return m_color; }
    void SetColor(const Color& c);
    TextAnchor Anchor() const { return m_anchor; }
    void SetAnchor(TextAnchor anchor);
    /// Placement of each line across the block: 0 left, 0.5 centre, 1 right.
    void SetAlignment(float across);
    /// None: the default font.
    void SetFont(std::shared_ptr<Font> font);

    /// The glyph mesh (rebuilt when something changed); empty without a font.
    const Mesh& GetMesh();
    void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;
    /// The glyphs' box: a text out of the camera's view is not drawn.
    bool LocalBounds(Vector3& min, Vector3& max) override { return MeasuredBounds(GetMesh(), min, max); }

private:
    void Rebuild();
    std::string m_text;
    int m_fontSize = 13;
    float m_characterSize = 1.f;
    Color m_color{};
    TextAnchor m_anchor = TextAnchor::UpperLeft;
    float m_across = 0.f;
    std::shared_ptr<Font> m_font;
    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>();
    bool m_dirty = true;
};
} // namespace Platform
