// The showcase's thrown ball on the showcase floor, stepped by a PhysicsWorld on the virtual clock.
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace Platform;

namespace
{
struct Sample
{
    double time;
    Vector3 position;
    Vector3 velocity;
    Vector3 spin;
};

// A ball thrown on one start floor (top face at y = 0), sampled after every frame.
struct BallOnFloor : ::testing::Test
{
    World world;
    GameObject* ball = nullptr;

    void SetUp() override
    {
        GameContent::Register();
        world.AddSystem<PhysicsWorld>();
        ASSERT_NE(Templates::Instantiate("ShowcaseStartFloor", Vector3(0.f), Quaternion(1.f, 0.f, 0.f, 0.f)),
                  nullptr);
        ball = &Showcase::Ball();
    }
    std::vector<Sample> Run(double seconds)
    {
        std::vector<Sample> samples;
        const auto& body = *ball->GetComponent<Rigidbody>();
        while (world.GetTime().time < seconds - 1e-9)
        {
            world.Tick();
            samples.push_back({world.GetTime().time, ball->GetTransform().Position(), body.Velocity(),
                               body.AngularVelocity()});
        }
        return samples;
    }
};

constexpr float R = Showcase::BallRadius;
} // namespace

TEST_F(BallOnFloor, ArcsOntoTheFloorBouncesThenRollsAheadWithoutSinking)
{
    const Rigidbody& body = *ball->GetComponent<Rigidbody>();
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_EQ(body.GetCollisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);

    const std::vector<Sample> s = Run(Showcase::BallPeriod - 0.05);
    size_t peak = 0, landed = s.size();
    float lowest = s.front().position.y;
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (s[i].position.y > s[peak].position.y)
            peak = i;
        if (landed == s.size() && s[i].position.y < R + 0.01f)
            landed = i;
        lowest = std::min(lowest, s[i].position.y);
    }
    // Up first, then down onto the floor within the first second.
    EXPECT_GT(s[peak].position.y, Showcase::BallLaunchPosition.y + 0.3f);
    ASSERT_LT(landed, s.size()) << "never reached the floor";
    EXPECT_LT(peak, landed);
    EXPECT_GT(s[landed].time, 0.6);
    EXPECT_LT(s[landed].time, 1.1);
    EXPECT_GT(s[landed].position.z, Showcase::BallLaunchPosition.z + 2.f);
    // The floor holds it: the landing step may sink it by part of one step's fall (the swept
    // test only acts on faster motion), never through, and it settles on the top face.
    EXPECT_GT(lowest, R * 0.5f);
    // It bounces off the floor at least once, then settles on the top face.
    float highestAfterLanding = 0.f;
    for (size_t i = landed; i < s.size(); ++i)
        highestAfterLanding = std::max(highestAfterLanding, s[i].position.y);
    EXPECT_GT(highestAfterLanding, R + 0.15f);
    EXPECT_NEAR(s.back().position.y, R, 0.01f);

    // After landing it keeps going ahead, rolling (spin about +X matching its speed) rather
    // than sliding, and stays on its floor's lane.
    const Sample& later = s.back();
    EXPECT_GT(later.position.z - s[landed].position.z, 3.f);
    EXPECT_GT(later.velocity.z, 1.5f);
    EXPECT_NEAR(later.spin.x * R, later.velocity.z, 0.1f);
    EXPECT_NEAR(later.position.x, Showcase::BallLaunchPosition.x, 0.05f);
    EXPECT_LT(later.position.z, 20.f - R);
}

TEST_F(BallOnFloor, IsThrownAgainEveryPeriodAlongTheSamePath)
{
    const std::vector<Sample> s = Run(3.0 * Showcase::BallPeriod);
    const size_t perThrow = s.size() / 3;
    ASSERT_EQ(perThrow * 3, s.size());
    // Frames before the first physics step hold the ball still in the hand.
    size_t thrown = 0;
    while (thrown < perThrow && s[thrown].velocity == Vector3(0.f))
        ++thrown;
    ASSERT_LT(thrown, 4u);
    // The throw before rolled far ahead and spun; each relaunch starts afresh from the hand.
    for (size_t throwIndex = 1; throwIndex < 3; ++throwIndex)
        for (size_t i = thrown; i < perThrow; i += 7)
        {
            const Sample& first = s[i];
            const Sample& again = s[throwIndex * perThrow + i];
            ASSERT_NEAR(again.time - first.time, throwIndex * Showcase::BallPeriod, 1e-6);
            EXPECT_LT(glm::distance(again.position, first.position), 0.01f)
                << "throw " << throwIndex << " at " << first.time;
            EXPECT_LT(glm::distance(again.velocity, first.velocity), 0.05f)
                << "throw " << throwIndex << " at " << first.time;
        }
}

TEST(ShowcaseBallInScene, StaysInViewAboveThePanelAndBelowTheTitle)
{
    GameContent::Register();
    const int width = Screen::Width(), height = Screen::Height();
    Screen::SetSize(540, 960);
    {
        World world; // without a PhysicsWorld: the scene adds one
        (*Scenes::Find("showcase"))(world);
        ASSERT_NE(PhysicsWorld::Of(world), nullptr);
        GameObject* ball = world.Find("Ball");
        ASSERT_NE(ball, nullptr);
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        // Screen pixels from the bottom: the panel's top edge is 400 up; the title sits in the
        // top 160 rows.
        while (world.GetTime().time < 2.0 * Showcase::BallPeriod)
        {
            world.Tick();
            const Vector3 c = ball->GetTransform().Position();
            const Vector3 top = camera->WorldToScreenPoint(c + Vector3(0.f, R, 0.f));
            const Vector3 bottom = camera->WorldToScreenPoint(c - Vector3(0.f, R, 0.f));
            const double t = world.GetTime().time;
            EXPECT_GT(bottom.y, 400.f) << "at " << t;
            EXPECT_LT(top.y, 960.f - 160.f) << "at " << t;
            EXPECT_GT(top.x, R) << "at " << t;
            EXPECT_LT(top.x, 540.f) << "at " << t;
            EXPECT_GT(top.y - bottom.y, 8.f) << "at " << t; // big enough to see
            EXPECT_GT(top.z, 0.f) << "at " << t;            // in front of the camera
        }
    }
    Screen::SetSize(width, height);
}
