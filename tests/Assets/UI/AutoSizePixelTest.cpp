// The element takes its scale from the screen's pixel height on its first frame, not before.
#include "Assets/scripts/UI/AutoSizePixel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"

#include <gtest/gtest.h>

#include <memory>

// Builds a fresh world per case, checks that adding the component leaves the scale alone, then
// ticks once and checks the new scale on the three axes.
TEST(AutoSizePixel, ScalesWithTheScreenHeightOnItsFirstFrame)
{
    struct Case
    {
        int height;
        float scale;
    };
    // The expected scale grows in line with the height, at 1.5 / 2436 per pixel, so 960 gives 960
    // * 1.5 / 2436 = 0.591133.
    const Case cases[] = {{2436, 1.5f}, {1218, 0.75f}, {960, 0.591133f}};
    for (const Case& c : cases)
    {
        Platform::Screen::SetSize(540, c.height);
        Platform::World world(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
        Platform::GameObject& element = Platform::GameObject::Create("Element");
        // A starting scale of 2 shows that the component replaces the scale and does not multiply
        // it.
        element.GetTransform().SetLocalScale(Platform::Vector3(2.f));
        element.AddComponent<AutoSizePixel>();
        EXPECT_EQ(element.GetTransform().LocalScale(), Platform::Vector3(2.f)) << c.height;
        world.Tick();
        const Platform::Vector3 scale = element.GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-5f) << c.height;
        EXPECT_NEAR(scale.y, c.scale, 1e-5f) << c.height;
        EXPECT_NEAR(scale.z, c.scale, 1e-5f) << c.height;
    }
    // The screen size is static and outlives the worlds, so the test ends on a fixed size whatever
    // case ran last.
    Platform::Screen::SetSize(540, 960);
}
