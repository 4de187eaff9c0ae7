/*
 * Checks where the row, column and grid layout groups put their children. The fixture builds a
 * 1000 x 400 group with children of given sizes, and BoxOf turns each resulting rectangle into a
 * place measured from the group's top-left corner. Most tests configure a group, call ApplyLayout
 * themselves and compare boxes; the last one lets the canvas run nested groups. Build has to come
 * before BoxOf or ExpectBox unless the test sets group itself, because both boxes are measured
 * against it.
 */
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "UiFixture.h"

#include <vector>

using namespace Platform;

namespace
{
// A child's place as the layouts speak of it: from the group's top-left corner, y down.
struct Box
{
    float x, top, w, h;
};

struct LayoutFixture : UiFixture
{
    GameObject* group = nullptr;
    std::vector<GameObject*> children;

    // A 1000 x 400 group in the middle of the canvas, with children of the given sizes.
    void Build(const std::vector<Vector2>& sizes)
    {
        group =
            &Child("Group", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 400.f});
        // Appends without clearing, so a test that builds more than once has to empty children
        // first.
        for (const Vector2& s : sizes)
            children.push_back(
                &Child("Item", *group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, s));
    }
    Box BoxOf(const GameObject& child) const
    {
        const UiRect g = group->GetComponent<RectTransform>()->Rect();
        const UiRect r = child.GetComponent<RectTransform>()->Rect();
        // Rectangles have y pointing up, so the distance from the top is the group's upper edge
        // minus the child's. With a group top at 700 and a child top at 670, top is 30.
        return Box{r.min.x - g.min.x, g.max.y - r.max.y, r.Size().x, r.Size().y};
    }
    // The label and index go into the message because the table tests run many cases through the
    // same four checks.
    void ExpectBox(const GameObject& child, const Box& e, const char* what, size_t index) const
    {
        const Box b = BoxOf(child);
        EXPECT_NEAR(b.x, e.x, 0.01f) << what << " child " << index;
        EXPECT_NEAR(b.top, e.top, 0.01f) << what << " child " << index;
        EXPECT_NEAR(b.w, e.w, 0.01f) << what << " child " << index;
        EXPECT_NEAR(b.h, e.h, 0.01f) << what << " child " << index;
    }
};

// Left, right, top, bottom: 1000 - 10 - 20 = 970 and 400 - 30 - 40 = 330.
const UiInsets Padding{10.f, 20.f, 30.f, 40.f}; // content 970 x 330 from (10, 30)
} // namespace

TEST_F(LayoutFixture, RowsAndColumnsFollowPaddingSpacingAlignmentAndExpansion)
{
    struct Case
    {
        const char* what;
        bool vertical;
        TextAnchor alignment;
        // Control lets the group set a child's size on that axis. Expand hands out the space left
        // over: to the children's sizes if they are controlled, otherwise to the room around them.
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        float preferredWidthOfSecond; // a LayoutElement's; < 0: none
        Box expected[3];
    };
    // The width of each child when three share the row: 970 less two gaps of 10 is 950.
    const float third = 950.f / 3.f;
    // Sizes kept: the row needs 100 + 200 + 50 + 20 = 370 of 970, so centring shifts it by 300 to
    // 310 and right alignment by 600 to 610. Room shared around children: the spare 600 gives each
    // slot 200 more, and the first child sits 100 into its slot, at 110. Preferred width 300: the
    // other 650 is split in three, so the second child gets 300 + 650 / 3. Columns work alike with
    // heights: 330 - 20 = 310 shared by three.
    const Case cases[] = {
        {"row, upper left",
         false,
         TextAnchor::UpperLeft,
         false,
         false,
         false,
         false,
         -1.f,
         {{10, 30, 100, 50}, {120, 30, 200, 80}, {330, 30, 50, 60}}},
        {"row, centred block",
         false,
         TextAnchor::MiddleCenter,
         false,
         false,
         false,
         false,
         -1.f,
         {{310, 170, 100, 50}, {420, 155, 200, 80}, {630, 165, 50, 60}}},
        {"row, lower right",
         false,
         TextAnchor::LowerRight,
         false,
         false,
         false,
         false,
         -1.f,
         {{610, 310, 100, 50}, {720, 280, 200, 80}, {930, 300, 50, 60}}},
        {"row, widths set and shared",
         false,
         TextAnchor::UpperLeft,
         true,
         false,
         true,
         false,
         -1.f,
         {{10, 30, third, 50}, {20 + third, 30, third, 80}, {30 + 2 * third, 30, third, 60}}},
        {"row, room shared around children kept in size",
         false,
         TextAnchor::MiddleCenter,
         false,
         false,
         true,
         false,
         -1.f,
         {{110, 170, 100, 50}, {420, 155, 200, 80}, {830, 165, 50, 60}}},
        {"row, both axes set, a preferred width kept",
         false,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         true,
         300.f,
         {{10, 30, 650.f / 3.f, 330},
          {20 + 650.f / 3.f, 30, 300 + 650.f / 3.f, 330},
          {30 + 300 + 1300.f / 3.f, 30, 650.f / 3.f, 330}}},
        {"column, upper left",
         true,
         TextAnchor::UpperLeft,
         false,
         false,
         false,
         false,
         -1.f,
         {{10, 30, 100, 50}, {10, 90, 200, 80}, {10, 180, 50, 60}}},
        {"column, lower centre",
         true,
         TextAnchor::LowerCenter,
         false,
         false,
         false,
         false,
         -1.f,
         {{445, 150, 100, 50}, {395, 210, 200, 80}, {470, 300, 50, 60}}},
        {"column, widths fill, heights shared",
         true,
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         true,
         -1.f,
         {{10, 30, 970, 310.f / 3.f},
          {10, 40 + 310.f / 3.f, 970, 310.f / 3.f},
          {10, 50 + 620.f / 3.f, 970, 310.f / 3.f}}},
    };
    for (const Case& k : cases)
    {
        // Without this, children[0] to children[2] would still be the items of the previous case.
        children.clear();
        Build({{100.f, 50.f}, {200.f, 80.f}, {50.f, 60.f}});
        // The two branches have different pointer types; casting one to the shared base lets the
        // other convert to it, so the setters below serve rows and columns alike.
        LinearLayoutGroup* layout =
            k.vertical ? static_cast<LinearLayoutGroup*>(&group->AddComponent<VerticalLayoutGroup>())
                       : &group->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding(Padding);
        layout->SetSpacing(10.f);
        layout->SetChildAlignment(k.alignment);
        layout->SetChildControlWidth(k.controlWidth);
        layout->SetChildControlHeight(k.controlHeight);
        layout->SetChildForceExpandWidth(k.expandWidth);
        layout->SetChildForceExpandHeight(k.expandHeight);
        // The height of -1 sets no preference, so the element affects the width alone.
        if (k.preferredWidthOfSecond >= 0.f)
            children[1]->AddComponent<LayoutElement>().SetPreferredSize({k.preferredWidthOfSecond, -1.f});
        layout->ApplyLayout();
        // A second pass finds the same places: sizes the group set do not feed back.
        layout->ApplyLayout();
        for (size_t i = 0; i < 3; ++i)
            ExpectBox(*children[i], k.expected[i], k.what, i);
        // Removes the finished group at once, so each case has a single group on the canvas.
        DestroyImmediate(group);
    }
}

// Neither child may leave a trace in the row: the third one starts at x = 0, with no width and no
// 10 unit gap kept for those before it. The ignoring child also has to stay exactly where it was.
TEST_F(LayoutFixture, InactiveAndIgnoringChildrenTakeNoPlace)
{
    Build({{100.f, 50.f}, {200.f, 80.f}, {50.f, 60.f}});
    auto& row = group->AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10.f);
    children[0]->SetActive(false);
    children[1]->AddComponent<LayoutElement>().SetIgnoreLayout(true);
    const Box before = BoxOf(*children[1]);
    row.ApplyLayout();
    ExpectBox(*children[2], {0, 0, 50, 60}, "first laid out", 2);
    ExpectBox(*children[1], before, "ignoring", 1);
}

TEST_F(LayoutFixture, GridCellsFillFromTheStartCornerAlongTheStartAxis)
{
    struct Placed
    {
        // Just a few telling cells are listed for each case, picked by their index among the seven
        // children.
        size_t index;
        float x, top;
    };
    struct Case
    {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        TextAnchor alignment;
        std::vector<Placed> expected;
    };
    using G = GridLayoutGroup;
    // Cells of 200 x 100 with gaps of 10 repeat every 210 across and 110 down. Flexible fits four
    // columns, as 4 * 200 + 30 = 830 while five need 1040, so child 6 is in column 2 of the second
    // row at (420, 110). Three columns make a block of 620 x 320, centred at (190, 40). The start
    // corner reorders cells inside the block but does not move it: from the upper right, child 0
    // is at 420, not at the group's far edge.
    const Case cases[] = {
        {"as many columns as fit",
         G::Constraint::Flexible,
         1,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 0, 0}, {3, 630, 0}, {4, 0, 110}, {6, 420, 110}}},
        {"three columns, centred block",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {{0, 190, 40}, {4, 400, 150}, {6, 190, 260}}},
        {"three columns from the upper right",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 420, 0}, {3, 420, 110}, {4, 210, 110}}},
        {"two rows, filled column by column",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         {{1, 0, 110}, {3, 210, 110}, {6, 630, 0}}},
        {"from the lower left",
         G::Constraint::Flexible,
         1,
         G::Corner::LowerLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 0, 110}, {4, 0, 0}, {6, 420, 0}}},
    };
    for (const Case& k : cases)
    {
        children.clear();
        // The children start at 30 x 30, unlike the cells, so the 200 x 100 expected below shows
        // that the grid sets their size.
        Build(std::vector<Vector2>(7, Vector2(30.f)));
        auto& grid = group->AddComponent<GridLayoutGroup>();
        grid.SetCellSize({200.f, 100.f});
        grid.SetSpacing({10.f, 10.f});
        grid.SetConstraint(k.constraint, k.count);
        grid.SetStartCorner(k.corner);
        grid.SetStartAxis(k.axis);
        grid.SetChildAlignment(k.alignment);
        grid.ApplyLayout();
        for (const Placed& p : k.expected)
            ExpectBox(*children[p.index], {p.x, p.top, 200, 100}, k.what, p.index);
        DestroyImmediate(group);
    }
}

TEST_F(LayoutFixture, TheCanvasArrangesNestedGroupsOuterFirst)
{
    // A column whose rows fill its width, each row sharing its width between two cells.
    group = &Child("Column", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 400.f});
    auto& column = group->AddComponent<VerticalLayoutGroup>();
    column.SetChildControlWidth(true);
    column.SetChildForceExpandWidth(true);
    GameObject& row =
        Child("Row", *group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 100.f});
    // The row is both a child of the column and a group of its own, so its width has to be settled
    // before its cells are laid out.
    auto& cells = row.AddComponent<HorizontalLayoutGroup>();
    cells.SetChildControlWidth(true);
    cells.SetChildForceExpandWidth(true);
    GameObject& left =
        Child("Left", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 100.f});
    GameObject& right =
        Child("Right", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 100.f});
    // The column first widens the row from 10 to 1000, then the row gives each cell 500. In the
    // opposite order the cells would have shared the old width of 10 and come out 5 wide.
    canvas->GetComponent<Canvas>()->ApplyLayouts();
    ExpectBox(left, {0, 0, 500, 100}, "left cell", 0);
    // Both boxes are measured from the column, and the row starts at its top-left corner, so the
    // second cell begins at 500. The height stays 100 because neither group controls it.
    ExpectBox(right, {500, 0, 500, 100}, "right cell", 1);
}
