/*
 * Checks a camera's mapping between world and screen space, and which camera Camera::Main()
 * returns. The fixture gives each test a new world, a 540 by 960 screen and one tagged camera in a
 * tilted, off-centre pose. The round-trip test keeps that pose, while the axis test resets it to
 * the origin so that the expected pixels can be worked out by hand.
 */
#include "Platform/Render/Camera.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
struct CameraFixture : ::testing::Test
{
    World world;
    Camera* camera = nullptr;
    void SetUp() override
    {
        Screen::SetSize(540, 960);
        GameObject& o = GameObject::Create("Main Camera");
        o.SetTag("MainCamera");
        camera = &o.AddComponent<Camera>();
        camera->SetFieldOfView(55.f);
        o.GetTransform().SetPosition(Vector3(1.1f, 3.7f, -6.25f));
        o.GetTransform().SetEulerAngles(Vector3(19.1f, -10.75f, 0.f));
    }
};
} // namespace

TEST_F(CameraFixture, WorldToScreenAndBackAreInverse)
{
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {-2.4f, 1.f, 10.f}, {3.f, -1.f, 30.f}, {0.5f, 2.f, 1.f}};
    for (const Vector3& p : points)
    {
        // The z of a screen point is its depth, which ScreenToWorldPoint needs to find the way
        // back.
        const Vector3 s = camera->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0.f);
        const Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, p), 0.f, 1e-3f) << p.x << "," << p.y << "," << p.z;
        // The ray through the screen point passes through the world point.
        const Ray ray = camera->ScreenPointToRay(Vector2(s.x, s.y));
        // Projecting onto the unit direction gives the nearest point of the ray, so the distance
        // below is the sideways miss.
        const float along = glm::dot(p - ray.origin, ray.direction);
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), p), 0.f, 1e-3f);
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
    }
}

TEST_F(CameraFixture, LeftHandedAxesAreNotMirrored)
{
    GameObject& o = camera->GetGameObject();
    o.GetTransform().SetPosition(Vector3(0.f));
    // The identity rotation, w first: the camera looks along +Z.
    o.GetTransform().SetRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0.f, 0.f, 10.f));
    EXPECT_NEAR(centre.x, 270.f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.f, 1e-4f);
    // +X is to the right and +Y up on the screen (origin bottom-left).
    EXPECT_GT(camera->WorldToScreenPoint(Vector3(1.f, 0.f, 10.f)).x, 270.f);
    EXPECT_GT(camera->WorldToScreenPoint(Vector3(0.f, 1.f, 10.f)).y, 480.f);
    // The top edge of the screen is half the vertical field of view above the axis.
    const float top = 10.f * std::tan(glm::radians(27.5f));
    // At depth 10 the edge is 10 * tan(27.5°), about 5.21 up, which lands 480 pixels above the
    // centre.
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0.f, top, 10.f)).y, 960.f, 0.05f);
    const Ray r = camera->ScreenPointToRay(Vector2(270.f, 480.f));
    EXPECT_NEAR(r.direction.z, 1.f, 1e-5f);
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(r.origin.z, camera->NearClipPlane(), 1e-4f);
}

TEST_F(CameraFixture, MainPrefersTheTaggedCamera)
{
    GameObject& other = GameObject::Create("Other");
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other.GetComponent<Camera>());
}
