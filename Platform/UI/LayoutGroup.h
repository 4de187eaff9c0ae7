#pragma once
// Base of the components that arrange their object's children: padding inside the object's
// rectangle and where the children sit as a block (the child alignment). Children without a
// RectTransform, inactive or ignoring layout are left alone. The canvas applies the groups after a
// change, before hit-testing and drawing; ApplyLayout applies one at once.
#include "Platform/Render/TextAnchor.h"
#include "Platform/UI/CanvasElement.h"
#include "Platform/UI/RectTransform.h"

#include <vector>

namespace Platform
{
class LayoutGroup : public CanvasElement
{
public:
    const UiInsets& Padding() const { return m_padding; }
    void SetPadding(const UiInsets& padding) { Change(m_padding, padding); }
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Change(m_childAlignment, alignment); }

    /// Places the children now.
    virtual void ApplyLayout() = 0;

protected:
    /// The children this group arranges, in hierarchy order.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// The object's size less the padding (canvas units), at least 0.
    Vector2 ContentSize() const;
    /// A child's preferred size: its LayoutElement's where it has one, otherwise its own size,
    /// or 0 on an axis the group sets.
    static Vector2 PreferredSize(const RectTransform& child, bool controlWidth, bool controlHeight);

private:
    UiInsets m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};
} // namespace Platform
