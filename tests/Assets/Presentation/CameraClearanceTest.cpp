// A target the camera passes close by: its renderers hide while the camera is nearer than the
// clearance and come back after, except one that was already off.
#include "Assets/scripts/Presentation/CameraClearance.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"

#include <gtest/gtest.h>

TEST(CameraClearance, HidesItsRenderersOnlyWhileTheCameraIsNear)
{
    Platform::World world(std::make_unique<Platform::VirtualClock>(0.02));
    Platform::GameObject& eye = Platform::GameObject::Create("Camera");
    eye.AddComponent<Platform::Camera>();
    Platform::GameObject& target = Platform::GameObject::Create("Target");
    target.GetTransform().SetPosition(Platform::Vector3(1.f, 3.f, 10.f));
    auto& rings = target.AddComponent<Platform::MeshRenderer>();
    auto& plate =
        Platform::GameObject::Create("Plate", &target.GetTransform()).AddComponent<Platform::MeshRenderer>();
    auto& off = Platform::GameObject::Create("Highlight", &target.GetTransform())
                    .AddComponent<Platform::MeshRenderer>();
    off.SetEnabled(false);
    auto& clearance = target.AddComponent<CameraClearance>();

    struct Step
    {
        float cameraZ;
        bool hidden;
    };
    // From far behind, past the clearance's edge (5), close by, and away again.
    for (const Step& step : {Step{0.f, false}, Step{4.9f, false}, Step{5.5f, true}, Step{9.f, true},
                             Step{14.5f, true}, Step{15.5f, false}})
    {
        eye.GetTransform().SetPosition(Platform::Vector3(1.f, 3.f, step.cameraZ));
        world.Tick();
        EXPECT_EQ(clearance.Hidden(), step.hidden) << step.cameraZ;
        EXPECT_EQ(rings.Enabled(), !step.hidden) << step.cameraZ;
        EXPECT_EQ(plate.Enabled(), !step.hidden) << step.cameraZ;
        EXPECT_FALSE(off.Enabled()) << step.cameraZ;
    }
}
