/*
 * Settles a column count from the constraint or the room available, derives the rows from it, then
 * aligns the grid as one block and gives each child a cell by its index. Positions run from the
 * top-left with y downwards, the form PlaceFromTopLeft takes.
 */
#include "Platform/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void GridLayoutGroup::SetConstraint(Constraint constraint, int count)
{
    Change(m_constraint, constraint);
    Change(m_constraintCount, std::max(1, count));
}

void GridLayoutGroup::ApplyLayout()
{
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty())
        return;
    const int n = static_cast<int>(children.size());
    const Vector2 content = ContentSize();
    const Vector2 pitch = m_cellSize + m_spacing;

    // A row of k cells has only k - 1 gaps, so the flexible cases add one spacing before dividing:
    // width 320, cells 100 and spacing 10 give 330 / 110 = 3. The small extra term keeps rounding
    // from losing an exact fit.
    int columns = 1;
    if (m_constraint == Constraint::FixedColumnCount)
        columns = m_constraintCount;
    else if (m_constraint == Constraint::FixedRowCount)
        columns = (n + m_constraintCount - 1) / m_constraintCount;
    else if (m_startAxis == Axis::Horizontal)
        columns =
            pitch.x > 0.f ? static_cast<int>(std::floor((content.x + m_spacing.x + 1e-3f) / pitch.x)) : n;
    else
    {
        const int rows =
            pitch.y > 0.f ? static_cast<int>(std::floor((content.y + m_spacing.y + 1e-3f) / pitch.y)) : n;
        columns = (n + std::max(1, rows) - 1) / std::max(1, rows);
    }
    // Content narrower than one cell yields 0 columns, which would divide by zero below.
    columns = std::clamp(columns, 1, n);
    // A fixed row count acts as an upper limit: 5 children in 4 rows give 2 columns, hence 3 rows.
    const int rows = (n + columns - 1) / columns;

    const Vector2 block(static_cast<float>(columns) * m_cellSize.x +
                            static_cast<float>(columns - 1) * m_spacing.x,
                        static_cast<float>(rows) * m_cellSize.y + static_cast<float>(rows - 1) * m_spacing.y);
    const Vector2 align(AnchorAcross(ChildAlignment()), AnchorDown(ChildAlignment()));
    const Vector2 start = Vector2(Padding().left, Padding().top) + (content - block) * align;
    const bool fromRight = m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight;
    const bool fromBottom = m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i)
    {
        int column = m_startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = m_startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (fromRight)
            column = columns - 1 - column;
        if (fromBottom)
            row = rows - 1 - row;
        const Vector2 topLeft = start + Vector2(static_cast<float>(column), static_cast<float>(row)) * pitch;
        children[static_cast<size_t>(i)]->PlaceFromTopLeft(topLeft, m_cellSize);
    }
}
} // namespace Platform
