/*
 * Lays children along one axis in a single pass: it sums the preferred sizes and gaps, shares out
 * the room left, then walks along placing each child in its slot. The same code serves rows and
 * columns by indexing x and y with `main` and `cross`.
 */
#include "Platform/UI/LinearLayoutGroup.h"

#include <algorithm>

namespace Platform
{
void LinearLayoutGroup::ApplyLayout()
{
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty())
        return;
    const int main = m_axis, cross = 1 - m_axis;
    const Vector2 content = ContentSize();
    // Alignment as fractions across (x) and down (y) of the free room.
    const Vector2 align(AnchorAcross(ChildAlignment()), AnchorDown(ChildAlignment()));

    std::vector<Vector2> sizes;
    // One gap fewer than children; the early return above keeps the unsigned subtraction from
    // wrapping.
    float used = m_spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children)
    {
        sizes.push_back(PreferredSize(*child, m_control[0], m_control[1]));
        used += sizes.back()[main];
    }
    // When the children need more than the content has, room is 0 and they run past the end
    // unshrunk.
    const float room = std::max(0.f, content[main] - used);
    const float share = m_expand[main] ? room / static_cast<float>(children.size()) : 0.f;
    // Without expansion the block as a whole sits by the alignment.
    float at = m_expand[main] ? 0.f : room * align[main];

    for (size_t i = 0; i < children.size(); ++i)
    {
        Vector2 size = sizes[i];
        // Two children of 100 in 400 without spacing share 200, so each slot is 200. A controlled
        // child fills it; an uncontrolled, centred one sits 50 in.
        float slot = size[main] + share;
        if (m_control[main])
            size[main] = slot;
        if (m_expand[cross] && m_control[cross])
            size[cross] = content[cross];
        Vector2 topLeft;
        topLeft[main] = at + (slot - size[main]) * align[main];
        topLeft[cross] = (content[cross] - size[cross]) * align[cross];
        children[i]->PlaceFromTopLeft(topLeft + Vector2(Padding().left, Padding().top), size);
        at += slot + m_spacing;
    }
}
} // namespace Platform
