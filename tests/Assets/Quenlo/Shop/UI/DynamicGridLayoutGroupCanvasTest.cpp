// Square cells as large as fit the grid's lines and columns in its container.
#include "Assets/Quenlo/Shop/UI/DynamicGridLayoutGroupCanvas.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Quenlo::Meta::Shop::UI::DynamicGridLayoutGroupCanvas;

TEST(DynamicGridLayoutGroupCanvas, CellsAreTheLargestSquaresThatFitBothWays)
{
    Platform::World world;
    Platform::GameObject& object = Platform::GameObject::Create("Grid");
    object.AddComponent<Platform::RectTransform>();
    auto& grid = object.AddComponent<Platform::GridLayoutGroup>();
    // The cases below take 10 + 20 = 30 off the width and 30 + 40 = 70 off the height. Three
    // columns have two gaps of 5, two lines have one gap of 8.
    grid.SetPadding({10, 20, 30, 40});
    grid.SetSpacing({5, 8});
    auto& sizer = object.AddComponent<DynamicGridLayoutGroupCanvas>();
    sizer.gridLayoutGroup = Platform::Handle<Platform::GridLayoutGroup>(&grid);
    sizer.line = 2;
    sizer.column = 3;
    struct Case
    {
        const char* what;
        Platform::Vector2 size;
        float side;
    };
    // The direction that doesn't decide would allow a larger cell: 922 / 2 = 461 for the narrow
    // case, 1960 / 3 = 653 for the wide one. In 20 by 20 the space left is negative, and the side
    // is held at 0.
    const Case cases[] = {
        {"narrow: the width decides, (330 - 30 - 10) / 3", {330, 1000}, 290.f / 3},
        {"wide: the height decides, (378 - 70 - 8) / 2", {2000, 378}, 150},
        {"too small for the padding: no cell", {20, 20}, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(sizer.CellSide(c.size), c.side) << c.what;
}

TEST(DynamicGridLayoutGroupCanvas, FollowsTheNearestCanvasEveryFrame)
{
    Platform::World world;
    Platform::Screen::SetSize(540, 960);
    Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
    auto& canvasRect = canvas.AddComponent<Platform::RectTransform>();
    canvas.AddComponent<Platform::Canvas>();
    Platform::GameObject& object = Platform::GameObject::Create("Grid", &canvas.GetTransform());
    object.AddComponent<Platform::RectTransform>();
    auto& grid = object.AddComponent<Platform::GridLayoutGroup>();
    auto& sizer = object.AddComponent<DynamicGridLayoutGroupCanvas>();
    sizer.gridLayoutGroup = Platform::Handle<Platform::GridLayoutGroup>(&grid);
    world.Tick();
    const Platform::Vector2 size = canvasRect.Rect().Size();
    // A canvas of size zero would let the comparisons below pass with empty cells.
    ASSERT_GT(size.x, 0);
    EXPECT_FLOAT_EQ(grid.CellSize().x, grid.CellSize().y);
    // Line and column keep their defaults here; the expected value takes them to be two and three,
    // with no padding or spacing.
    EXPECT_FLOAT_EQ(grid.CellSize().x, std::min(size.x / 3, size.y / 2)) << "the canvas's rectangle";
    Platform::Screen::SetSize(960, 540);
    world.Tick();
    const Platform::Vector2 turned = canvasRect.Rect().Size();
    // The screen size is set through a static call, so it is put back before an assertion can
    // leave the test. No frame follows, so the grid still holds the cell size of the turned
    // screen.
    Platform::Screen::SetSize(540, 960);
    ASSERT_NE(turned, size);
    EXPECT_FLOAT_EQ(grid.CellSize().x, std::min(turned.x / 3, turned.y / 2)) << "after the screen turned";
}
} // namespace
