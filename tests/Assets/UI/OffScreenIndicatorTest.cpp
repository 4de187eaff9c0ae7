// The bot's pointer: over the target while it is on screen, otherwise at the edge on the side the
// target lies (a target behind the camera counts as off screen, on its real side), turned to the
// nearest of its drawn directions.
#include "Assets/scripts/UI/OffScreenIndicator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Canvas.h"

#include <gtest/gtest.h>

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// Checks the pointer in three steps: Place, which turns a projected point into a position and an
// angle, DirectionIndex, which turns an angle into a sprite number, and the component that applies
// both on every tick. The first two are static and are tested with plain numbers; the last test
// builds a camera, a canvas and a target and moves the target between ticks. Angles are in
// degrees, counted anticlockwise from the right, and y grows upwards.
TEST(OffScreenIndicator, ThePointerIsOverTheTargetOnScreenAndAtTheEdgeOffIt)
{
    // A 9:16 screen; the area keeps 100 pixels on the sides, 360 at the top and 120 at the bottom.
    const Vector2 screen(1080.f, 1920.f), raise(0.f, 150.f);
    const Platform::UiRect area{Vector2(100.f, 120.f), Vector2(980.f, 1560.f)};
    struct Case
    {
        const char* name;
        // x and y are the point on the screen in pixels, z its depth; a negative depth is behind
        // the camera.
        Vector3 point;
        bool inside;
        Vector2 position;
        float angle;
    };
    // Off the area, the pointer lies where the ray from the screen's centre (540, 960), not the
    // area's, first meets an edge. For (2000, 3000) the offset is (1460, 2040): the top is reached
    // at 600 / 2040 = 0.294 and the right side at 440 / 1460 = 0.301, so the top wins and x = 540
    // + 1460 * 0.294 = 969.41. Behind the camera the offset is negated first: (900, 700) gives
    // (-360, 260), which meets the left side at y = 960 + 260 * 440 / 360 = 1277.78. A zero offset
    // has no direction and counts as straight down.
    const Case cases[] = {
        {"on screen: raised above it", {300.f, 600.f, 12.f}, true, {300.f, 750.f}, 0.f},
        {"on screen near the top: raised no higher than the area",
         {300.f, 1500.f, 12.f},
         true,
         {300.f, 1560.f},
         0.f},
        {"on the area's corner", {100.f, 120.f, 5.f}, true, {100.f, 270.f}, 0.f},
        {"off the left", {50.f, 960.f, 8.f}, false, {100.f, 960.f}, 180.f},
        {"under the top bar", {540.f, 1700.f, 8.f}, false, {540.f, 1560.f}, 90.f},
        {"above", {540.f, 3000.f, 8.f}, false, {540.f, 1560.f}, 90.f},
        {"above and right: the nearer edge", {2000.f, 3000.f, 8.f}, false, {969.41f, 1560.f}, 54.41f},
        {"behind, seen mirrored above", {540.f, 1200.f, -4.f}, false, {540.f, 120.f}, -90.f},
        {"straight behind: below", {540.f, 960.f, -4.f}, false, {540.f, 120.f}, -90.f},
        {"behind, seen mirrored right and low", {900.f, 700.f, -4.f}, false, {100.f, 1277.78f}, 144.16f},
        {"on screen but behind", {300.f, 1500.f, -1.f}, false, {913.33f, 120.f}, -66.04f},
    };
    for (const Case& c : cases)
    {
        const OffScreenIndicator::Placement p = OffScreenIndicator::Place(c.point, screen, area, raise);
        EXPECT_EQ(p.inside, c.inside) << c.name;
        EXPECT_NEAR(p.position.x, c.position.x, 0.05f) << c.name;
        EXPECT_NEAR(p.position.y, c.position.y, 0.05f) << c.name;
        // The angle matters only for the arrow at the edge; the 0 in the inside cases is a filler
        // and is not compared.
        if (!c.inside)
        {
            EXPECT_NEAR(p.angle, c.angle, 0.05f) << c.name;
        }
    }
}

TEST(OffScreenIndicator, TheNearestDrawnDirectionIsChosen)
{
    struct Case
    {
        float angle;
        int count, index;
    };
    // With 16 directions a step is 22.5 degrees, so the choice changes at 11.25: 11 stays at 0 and
    // 12 goes to 1. Negative angles wrap, -90 being 270 / 22.5 = 12, and 355 rounds up to 16,
    // which wraps to 0. A count of 0 gives -1, as there is no sprite to pick.
    for (const Case& c : {Case{0.f, 16, 0}, Case{11.f, 16, 0}, Case{12.f, 16, 1}, Case{90.f, 16, 4},
                          Case{-90.f, 16, 12}, Case{180.f, 16, 8}, Case{-180.f, 16, 8}, Case{355.f, 16, 0},
                          Case{-5.f, 16, 0}, Case{45.f, 1, 0}, Case{45.f, 0, -1}})
        EXPECT_EQ(OffScreenIndicator::DirectionIndex(c.angle, c.count), c.index)
            << c.angle << " of " << c.count;
}

TEST(OffScreenIndicator, EveryFrameItShowsOneLookAtTheTargetsPlace)
{
    // Half of the canvas's 1080 x 1920, so a position left in pixels instead of canvas units would
    // be out by a factor of two and fail.
    Platform::Screen::SetSize(540, 960);
    Platform::World world(std::make_unique<Platform::VirtualClock>(0.05));
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    GameObject& target = GameObject::Create("Bot");

    world.BeginConstruction();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Platform::RectTransform>();
    canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    GameObject& area = GameObject::Create("Area", &canvas.GetTransform());
    area.AddComponent<Platform::RectTransform>().Stretch();
    GameObject& pointer = GameObject::Create("Pointer", &area.GetTransform());
    pointer.AddComponent<Platform::RectTransform>();
    auto& arrowhead = pointer.AddComponent<UIArrowhead>();
    GameObject& inside = GameObject::Create("Inside", &pointer.GetTransform());
    GameObject& outside = GameObject::Create("Outside", &pointer.GetTransform());
    auto& arrow = outside.AddComponent<Platform::Image>();
    arrowhead.references.InsideScreenObject = Platform::Handle<GameObject>(&inside);
    arrowhead.references.OutsideScreenObject = Platform::Handle<GameObject>(&outside);
    arrowhead.references.OutsideArrowImage = Platform::Handle<Platform::Image>(&arrow);
    auto& indicator = area.AddComponent<OffScreenIndicator>();
    indicator.m_arrowhead = Platform::Handle<UIArrowhead>(&arrowhead);
    indicator.m_target = Platform::Handle<Platform::Transform>(&target.GetTransform());
    indicator.m_camera = Platform::Handle<Platform::Camera>(&camera);
    // With no height added, a target straight ahead projects to the exact middle of the screen,
    // and only m_insideOffset moves the pointer from there.
    indicator.m_heightAboveTarget = 0.f;
    indicator.m_insideOffset = Vector2(0.f, 150.f);
    // Four sprites are 90 degrees apart: 0 right, 1 up, 2 left, 3 down. They share one texture, so
    // the checks compare the sprites themselves.
    for (int i = 0; i < 4; ++i)
        indicator.m_directionSprites.push_back(
            Platform::Sprite::Create(Platform::Texture::White(), "Direction" + std::to_string(i)));
    world.EndConstruction();
    // Counted from the area's lower left corner, which is the canvas's own because the area is
    // stretched over it.
    auto position = [&] { return pointer.GetComponent<Platform::RectTransform>()->AnchoredPosition(); };

    // Straight ahead: the screen's middle in canvas units (1080 x 1920), raised by the offset.
    target.GetTransform().SetPosition(Vector3(0.f, 0.f, 10.f));
    world.Tick();
    EXPECT_TRUE(inside.ActiveSelf());
    EXPECT_FALSE(outside.ActiveSelf());
    EXPECT_NEAR(position().x, 540.f, 0.5f);
    EXPECT_NEAR(position().y, 960.f + 150.f, 0.5f);

    // Behind the camera: at the bottom edge, the downward arrow of four.
    target.GetTransform().SetPosition(Vector3(0.f, 0.f, -10.f));
    world.Tick();
    EXPECT_FALSE(inside.ActiveSelf());
    EXPECT_TRUE(outside.ActiveSelf());
    EXPECT_NEAR(position().x, 540.f, 0.5f);
    // The target is straight behind, so the offset is zero and the pointer goes down: -90 wraps to
    // 270, and 270 / 90 picks sprite 3.
    EXPECT_NEAR(position().y, indicator.m_edgeInsets.bottom, 0.5f);
    EXPECT_EQ(arrow.GetSprite(), indicator.m_directionSprites[3]);

    // Far to the right: the right edge, the arrow pointing right.
    target.GetTransform().SetPosition(Vector3(50.f, 0.f, 10.f));
    world.Tick();
    EXPECT_NEAR(position().x, 1080.f - indicator.m_edgeInsets.right, 0.5f);
    EXPECT_EQ(arrow.GetSprite(), indicator.m_directionSprites[0]);

    // No target to point at: neither look.
    target.SetActive(false);
    // The arrow was showing after the last tick, so the indicator has to switch it off here, not
    // just leave both looks as they were.
    world.Tick();
    EXPECT_FALSE(inside.ActiveSelf());
    EXPECT_FALSE(outside.ActiveSelf());
}
