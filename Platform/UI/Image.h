#pragma once
// A UI image: a colour and an optional sprite, drawn whole, nine-sliced (the sprite's borders
// keep their size, the middle stretches) or filled in part by `fillAmount` (horizontally,
// vertically or radially around the centre).
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Graphic.h"

#include <algorithm>
#include <memory>

namespace Platform
{
class Image final : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Filled
    };
    enum class FillMethod
    {
        Horizontal, // origin 0: from the left, 1: from the right
        Vertical,   // origin 0: from the bottom, 1: from the top
        Radial360   // origin 0: bottom, 1: right, 2: top, 3: left
    };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(m_sprite, std::move(sprite)); }
    Type GetType() const { return m_type; }
    void SetType(Type type) { Change(m_type, type); }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { Change(m_fillMethod, method); }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { Change(m_fillOrigin, origin); }
    bool FillClockwise() const { return m_clockwise; }
    void SetFillClockwise(bool clockwise) { Change(m_clockwise, clockwise); }
    float FillAmount() const { return m_fillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float amount) { Change(m_fillAmount, Math::Clamp01(amount)); }

    /// Sliced: canvas units per sprite pixel of border (1: a 24-pixel border is 24 units wide).
    float BorderScale() const { return m_borderScale; }
    void SetBorderScale(float scale) { Change(m_borderScale, std::max(0.f, scale)); }
    /// Sliced: whether the middle is drawn (off: a frame).
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { Change(m_fillCenter, fill); }

    void Populate(Mesh& mesh, const UiRect& screenRect, float alpha, float scaleFactor) const override;
    const Texture* GetTexture() const override { return m_sprite ? m_sprite->GetTexture().get() : nullptr; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    bool m_clockwise = true;
    float m_fillAmount = 1.f;
    float m_borderScale = 1.f;
    bool m_fillCenter = true;

    void PopulateSliced(Mesh& mesh, const UiRect& r, const Vector4& color, float scaleFactor) const;
};
} // namespace Platform
