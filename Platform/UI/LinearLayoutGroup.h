#pragma once
// Children in one row or one column, `spacing` apart, in hierarchy order (left to right, top to
// bottom). Along each axis the group may set the children's size (control) and may share the
// room left over among them (expand): with control, expanded children grow; without, each gets
// an equal share of room around it. The rest of the block sits by the child alignment.
#include "Platform/UI/LayoutGroup.h"

namespace Platform
{
class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }
    bool ChildControlWidth() const { return m_control[0]; }
    void SetChildControlWidth(bool v) { Change(m_control[0], v); }
    bool ChildControlHeight() const { return m_control[1]; }
    void SetChildControlHeight(bool v) { Change(m_control[1], v); }
    bool ChildForceExpandWidth() const { return m_expand[0]; }
    void SetChildForceExpandWidth(bool v) { Change(m_expand[0], v); }
    bool ChildForceExpandHeight() const { return m_expand[1]; }
    void SetChildForceExpandHeight(bool v) { Change(m_expand[1], v); }

    void ApplyLayout() override;

protected:
    /// 0: a row, 1: a column.
    explicit LinearLayoutGroup(int axis) : m_axis(axis) {}

private:
    int m_axis;
    float m_spacing = 0.f;
    bool m_control[2] = {false, false};
    bool m_expand[2] = {false, false};
};
} // namespace Platform
