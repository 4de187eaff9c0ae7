#pragma once
// A UI rectangle: anchors (fractions of the parent's rectangle), pivot, size and position, in
// canvas units. The object's Transform local scale (x, y) scales it about its pivot; rotation is
// not applied to UI.
#include "Platform/Core/Math.h"
#include "Platform/UI/CanvasElement.h"

#include <tuple>

namespace Platform
{
struct UiRect
{
    Vector2 min{0.f};
    Vector2 max{0.f};
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Margins inside a rectangle, in canvas units.
struct UiInsets
{
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    bool operator==(const UiInsets&) const = default;
};

class RectTransform final : public CanvasElement
{
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }
    /// Pivot position relative to the anchors' reference point.
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 p) { Change(m_anchoredPosition, p); }
    /// Size added to the distance between the anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 s) { Change(m_sizeDelta, s); }
    /// Anchors at the parent's corners and no offset: fills the parent.
    void Stretch();
    /// Fills the parent less `insets` (stays fitted whatever the parent's size).
    void Stretch(const UiInsets& insets);

    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (Vector2(1.f) - m_pivot); }
    /// Moves the lower-left corner only; the upper-right corner stays.
    void SetOffsetMin(Vector2 offsetMin);
    /// Moves the upper-right corner only; the lower-left corner stays.
    void SetOffsetMax(Vector2 offsetMax);
    /// Anchors at the parent's top-left, this size, the top-left corner `topLeft` from the
    /// parent's top-left (x right, y down): how layout groups place their children.
    void PlaceFromTopLeft(Vector2 topLeft, Vector2 size);

    /// This rectangle inside a parent rectangle (same units).
    UiRect RectIn(const UiRect& parent) const;
    /// This rectangle in its canvas's units (origin at the canvas's bottom-left), before the
    /// objects' scales.
    UiRect Rect() const;
    /// This rectangle on the screen in pixels (origin bottom-left), through the canvas scale.
    UiRect ScreenRect() const;

    /// The object's scale, parent or children changed: the canvas lays out and draws again.
    void OnTransformChanged() override { MarkCanvasChanged(); }

private:
    auto Placement() const
    {
        return std::make_tuple(m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta);
    }
    /// Runs `edit` on the fields, marking the canvases when they end up different.
    template <class F> void Edit(F&& edit)
    {
        const auto before = Placement();
        edit();
        if (Placement() != before)
            MarkCanvasChanged();
    }

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_anchoredPosition{0.f};
    Vector2 m_sizeDelta{100.f};
};
} // namespace Platform
