/*
 * Supplies what the concrete layout groups measure with: which children take part, how much room
 * the padding leaves and what size each child asks for. Nothing is cached, so every call reads the
 * current hierarchy and sizes.
 */
#include "Platform/UI/LayoutGroup.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/LayoutElement.h"

namespace Platform
{
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const
{
    std::vector<RectTransform*> children;
    for (const Transform* child : GetTransform().Children())
    {
        const GameObject& object = child->GetGameObject();
        if (!object.ActiveInHierarchy())
            continue;
        // A disabled LayoutElement counts as absent, so its ignore flag has no effect and the
        // child is arranged.
        if (const LayoutElement* e = object.GetComponent<LayoutElement>();
            e && e->Enabled() && e->IgnoreLayout())
            continue;
        if (RectTransform* rt = object.GetComponent<RectTransform>())
            children.push_back(rt);
    }
    return children;
}

Vector2 LayoutGroup::ContentSize() const
{
    const RectTransform* rt = GetGameObject().GetComponent<RectTransform>();
    const Vector2 size = rt ? rt->Rect().Size() : Vector2(0.f);
    return glm::max(size - Vector2(m_padding.left + m_padding.right, m_padding.top + m_padding.bottom),
                    Vector2(0.f));
}

Vector2 LayoutGroup::PreferredSize(const RectTransform& child, bool controlWidth, bool controlHeight)
{
    const Vector2 own = child.Rect().Size();
    // On a controlled axis the child's current size may come from an earlier layout, so it is not
    // read back as a wish. A preference wins even without control: own size 100 by 100 with
    // preference (-1, 40) gives 100 by 40.
    Vector2 preferred(controlWidth ? 0.f : own.x, controlHeight ? 0.f : own.y);
    if (const LayoutElement* e = child.GetGameObject().GetComponent<LayoutElement>(); e && e->Enabled())
        for (int axis = 0; axis < 2; ++axis)
            if (e->PreferredSize()[axis] >= 0.f)
                preferred[axis] = e->PreferredSize()[axis];
    return preferred;
}
} // namespace Platform
