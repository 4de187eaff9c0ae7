/*
 * Resolves anchored rectangles into canvas units and then into screen pixels. FrameOf recurses up
 * to the nearest canvas or the root; on the way back each level places its rectangle in its
 * parent's through RectIn and accumulates scale and offset. Nothing is cached, so each query walks
 * the current hierarchy. The setters write their fields inside Edit, which compares before and
 * after and marks the canvases once per changed edit.
 */
#include "Platform/UI/RectTransform.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"

namespace Platform
{
namespace
{
// A rectangle in a node's layout units and the map from those units to screen pixels.
struct Frame
{
    UiRect rect;
    Vector2 scale{1.f};
    // A point p in layout units lands on pixel offset + scale * p.
    Vector2 offset{0.f};
};

Frame FrameOf(const Transform& t)
{
    const GameObject& object = t.GetGameObject();
    // A canvas starts a fresh frame and ends the recursion, so neither its own RectTransform nor
    // anything above it is read here.
    if (const Canvas* canvas = object.GetComponent<Canvas>())
    {
        const float s = canvas->ScaleFactor();
        return Frame{UiRect{Vector2(0.f), canvas->Size()}, Vector2(s), Vector2(0.f)};
    }
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!t.Parent())
    {
        // No canvas above: the screen in pixels.
        const Frame screen{UiRect{Vector2(0.f), Vector2(static_cast<float>(Screen::Width()),
                                                        static_cast<float>(Screen::Height()))}};
        if (!rt)
            return screen;
        Frame f = screen;
        f.rect = rt->RectIn(screen.rect);
        return f;
    }
    const Frame parent = FrameOf(*t.Parent());
    // An object without a RectTransform passes its parent's frame on unchanged, its local scale
    // ignored.
    if (!rt)
        return parent;
    Frame f;
    f.rect = rt->RectIn(parent.rect);
    const Vector2 pivot = f.rect.min + f.rect.Size() * rt->Pivot();
    const Vector2 local(t.LocalScale().x, t.LocalScale().y);
    f.scale = parent.scale * local;
    // Keeps the pivot on the same pixel while scaling: parent scale 2, pivot 100 and local scale
    // 0.5 give offset 100 and scale 1, so the pivot stays at 200.
    f.offset = parent.offset + parent.scale * (pivot - local * pivot);
    return f;
}
} // namespace

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    Edit(
        [&]
        {
            m_anchorMin = anchorMin;
            m_anchorMax = anchorMax;
        });
}

void RectTransform::Stretch()
{
    Edit(
        [&]
        {
            m_anchorMin = Vector2(0.f);
            m_anchorMax = Vector2(1.f);
            m_anchoredPosition = Vector2(0.f);
            m_sizeDelta = Vector2(0.f);
        });
}

void RectTransform::Stretch(const UiInsets& insets)
{
    SetAnchors(Vector2(0.f), Vector2(1.f));
    SetOffsetMin(Vector2(insets.left, insets.bottom));
    // Right and top are negated because this offset is measured outwards from the upper-right
    // anchor.
    SetOffsetMax(Vector2(-insets.right, -insets.top));
}

void RectTransform::SetOffsetMin(Vector2 offsetMin)
{
    Edit(
        [&]
        {
            // The pivot shifts by the share of the move that leaves OffsetMax unchanged: size 100,
            // pivot 0.5, minimum from -50 to -30 gives size 80 and position 10, so the maximum
            // stays 50.
            const Vector2 move = offsetMin - OffsetMin();
            m_sizeDelta -= move;
            m_anchoredPosition += move * (Vector2(1.f) - m_pivot);
        });
}

void RectTransform::SetOffsetMax(Vector2 offsetMax)
{
    Edit(
        [&]
        {
            const Vector2 move = offsetMax - OffsetMax();
            m_sizeDelta += move;
            m_anchoredPosition += move * m_pivot;
        });
}

void RectTransform::PlaceFromTopLeft(Vector2 topLeft, Vector2 size)
{
    Edit(
        [&]
        {
            m_anchorMin = m_anchorMax = Vector2(0.f, 1.f);
            m_sizeDelta = size;
            m_anchoredPosition =
                Vector2(topLeft.x + size.x * m_pivot.x, -topLeft.y - size.y * (1.f - m_pivot.y));
        });
}

UiRect RectTransform::RectIn(const UiRect& parent) const
{
    const Vector2 size = parent.Size();
    const Vector2 anchorLow = parent.min + size * m_anchorMin;
    const Vector2 anchorHigh = parent.min + size * m_anchorMax;
    const Vector2 mySize = (anchorHigh - anchorLow) + m_sizeDelta;
    const Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * m_pivot + m_anchoredPosition;
    UiRect r;
    r.min = pivotAt - mySize * m_pivot;
    r.max = r.min + mySize;
    return r;
}

UiRect RectTransform::Rect() const
{
    return FrameOf(GetTransform()).rect;
}

UiRect RectTransform::ScreenRect() const
{
    const Frame f = FrameOf(GetTransform());
    const Vector2 a = f.offset + f.scale * f.rect.min;
    const Vector2 b = f.offset + f.scale * f.rect.max;
    // A negative scale swaps the corners; sorting them keeps min below max, which Contains relies
    // on.
    return UiRect{glm::min(a, b), glm::max(a, b)};
}
} // namespace Platform
