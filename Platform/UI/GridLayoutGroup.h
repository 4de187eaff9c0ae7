#pragma once
// Children in cells of one size, `spacing` apart, filled row by row (or column by column) from a
// start corner. The number of columns is as many as fit, or fixed (columns or rows); the grid as a
// block sits by the child alignment.
#include "Platform/UI/LayoutGroup.h"

namespace Platform
{
class GridLayoutGroup final : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight
    };
    enum class Axis
    {
        Horizontal, // fills a row, then the next
        Vertical    // fills a column, then the next
    };
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount
    };

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { Change(m_cellSize, glm::max(size, Vector2(0.f))); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Change(m_spacing, spacing); }
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { Change(m_startCorner, corner); }
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { Change(m_startAxis, axis); }
    Constraint GetConstraint() const { return m_constraint; }
    /// `count` (columns or rows) is at least 1.
    void SetConstraint(Constraint constraint, int count = 1);
    int ConstraintCount() const { return m_constraintCount; }

    void ApplyLayout() override;

private:
    Vector2 m_cellSize{100.f};
    Vector2 m_spacing{0.f};
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 1;
};
} // namespace Platform
