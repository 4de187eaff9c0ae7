// Tap aiming through the main camera and the physics ray cast.
#include "Assets/scripts/Input/TapControl.h"
#include "Assets/Input/InputTestWorld.h"
#include "Assets/scripts/Input/TapControlDrag.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Render/Camera.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Eps = 1e-3f;

// A camera at (0, 5, -10) looking along +Z; the screen's centre is (500, 1000).
class TapControlTest : public ::testing::Test
{
protected:
    TapControlTest()
    {
        Platform::GameObject& eye = Platform::GameObject::Create("Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0.f, 5.f, -10.f});
        eye.AddComponent<Platform::Camera>();
    }

    // A solid or trigger box of 2 x 2 x 2 whose near face is at z = `nearZ` straight ahead.
    Platform::BoxCollider& Box(float nearZ, bool trigger = false)
    {
        Platform::GameObject& box = Platform::GameObject::Create(trigger ? "Zone" : "Wall");
        box.GetTransform().SetPosition({0.f, 5.f, nearZ + 1.f});
        Platform::BoxCollider& collider = box.AddComponent<Platform::BoxCollider>();
        collider.SetSize({2.f, 2.f, 2.f});
        collider.SetIsTrigger(trigger);
        physics.SyncTransforms();
        return collider;
    }
    void ExpectTouch(float x, float y, float z, const char* when) const
    {
        const Platform::Vector3 p = t.Mode<TapControl>().TouchPosition();
        EXPECT_NEAR(p.x, x, Eps) << when;
        EXPECT_NEAR(p.y, y, Eps) << when;
        EXPECT_NEAR(p.z, z, Eps) << when;
    }

    InputTestWorld t;
    Platform::PhysicsWorld& physics = t.world.AddSystem<Platform::PhysicsWorld>();
};
} // namespace

TEST_F(TapControlTest, ATapThatHitsNothingAimsFiftyUnitsAlongTheRayFromTheCamera)
{
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    t.manager->Init();
    ExpectTouch(0.f, 0.f, 0.f, "before any touch");
    Box(45.f); // beyond 50 units from the near plane
    t.Down(500.f, 1000.f);
    ExpectTouch(0.f, 5.f, 40.f, "miss");
}

TEST_F(TapControlTest, ATapAimsAtTheFirstHitTriggersIncluded)
{
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    t.manager->Init();
    Box(5.f, true);
    Box(20.f);
    t.Down(500.f, 1000.f);
    // Every layer, trigger zones too: the content keeps its zones out of the line of sight.
    ExpectTouch(0.f, 5.f, 5.f, "the trigger in front");
    t.Up(500.f, 1000.f);
}

TEST_F(TapControlTest, ATapOnASolidColliderAimsAtTheHitPointAndOnlyAtTouchDown)
{
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    t.manager->Init();
    Box(20.f);
    t.Down(500.f, 1000.f);
    ExpectTouch(0.f, 5.f, 20.f, "hit");

    // The race tap aims at touch-down only.
    t.Move(500.f, 1300.f);
    ExpectTouch(0.f, 5.f, 20.f, "drag");
    t.Up(500.f, 1300.f);
    ExpectTouch(0.f, 5.f, 20.f, "up");
}

TEST_F(TapControlTest, TheFinishModeTapFollowsTheFingerWhileItDrags)
{
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    t.manager->OnStateChanged(GameState::FinishMode, GameState::GameMode);
    ASSERT_NE(dynamic_cast<TapControlDrag*>(t.manager->InputType().get()), nullptr);
    Box(20.f);
    t.Down(500.f, 1000.f);
    ExpectTouch(0.f, 5.f, 20.f, "down on the wall");
    t.Move(500.f, 1900.f); // off the wall, towards the top of the screen
    const Platform::Vector3 p = t.Mode<TapControl>().TouchPosition();
    EXPECT_GT(p.y, 5.f);
    EXPECT_NEAR(glm::length(p - Platform::Vector3(0.f, 5.f, -10.f)), 50.f, Eps);
}

TEST_F(TapControlTest, WithoutACameraATapLeavesTheAimAndSaysSo)
{
    Platform::GameObject* eye = t.world.Find("Camera");
    t.world.DestroyImmediate(eye);
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    t.manager->Init();
    Platform::Log::Capture log;
    t.Down(500.f, 1000.f);
    ExpectTouch(0.f, 0.f, 0.f, "no camera");
    EXPECT_TRUE(log.Contains("no main camera"));
}
