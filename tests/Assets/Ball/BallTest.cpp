#include "Assets/scripts/Ball/Ball.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/LevelScene.h"
#include "Assets/Racers/RacerFixture.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"

#include <cmath>
#include <vector>

using Platform::Vector3;

namespace
{
// High above everything: only what a test places is met.
const Vector3 Origin(0.f, 50.f, 0.f);

class BallTest : public RacerFixture
{
protected:
    BallTest() { LevelScene::RegisterTemplates(); }

    /// A loose ball as the racer's hand would hold it: kinematic, not yet launched.
    Ball& NewBall(const Vector3& at, const char* kind = LevelPieceTemplates::BallOpponent)
    {
        Platform::GameObject* go =
            Platform::Templates::Instantiate(kind, at, Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        Ball& ball = *go->GetComponent<Ball>();
        ball.m_RigidBody.Get()->SetIsKinematic(true);
        return ball;
    }

    /// `count` points evenly along the straight line from `from` to `to`.
    static Trajectory Line(const Vector3& from, const Vector3& to, int count)
    {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i)
            points.push_back(count == 1 ? from : from + (to - from) * (float(i) / float(count - 1)));
        return Trajectory(from, points, points, (from + to) * 0.5f, glm::distance(from, to) / float(count));
    }
};
} // namespace

TEST_F(BallTest, FollowsItsPathWithGravityOffAtASpeedEasingTowardsTheSlopesTarget)
{
    struct Case
    {
        const char* name;
        Vector3 direction;
        float target; // times the launch speed
    };
    constexpr float Speed = 10.f;
    for (const Case& c :
         {Case{"straight up", Vector3(0.f, 1.f, 0.f), 1.f},
          Case{"straight down", Vector3(0.f, -1.f, 0.f), 0.6f}, Case{"flat", Vector3(0.f, 0.f, 1.f), 0.8f},
          Case{"climbing at 30 degrees", Vector3(0.f, 0.5f, std::sqrt(3.f) * 0.5f), 0.9f}})
    {
        SCOPED_TRACE(c.name);
        Ball& ball = NewBall(Origin);
        ball.ShootBallTrajectory(Line(Origin, Origin + c.direction * 40.f, 41), Speed);
        Platform::Rigidbody& body = *ball.m_RigidBody.Get();
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_FALSE(body.UseGravity());
        EXPECT_FALSE(ball.IsBallRotating());
        const float target = c.target * Speed;
        // The velocity is set once at launch and then at every physics step (one per frame). The
        // ball lands on each point of the path exactly, where no heading is left: it goes on.
        for (int steps = 1; steps <= 40; ++steps)
        {
            const float expected = target + (Speed - target) * std::pow(1.f - 0.02f * 3.f, float(steps));
            const Vector3 v = body.Velocity();
            ASSERT_NEAR(glm::length(v), expected, 2e-3f) << "after " << steps << " settings";
            ASSERT_GT(glm::dot(glm::normalize(v), c.direction), 0.9999f);
            Frame();
        }
        EXPECT_TRUE(ball.FollowingPath());
        EXPECT_FALSE(body.UseGravity());
        Platform::Destroy(&ball.GetGameObject());
        Frame();
    }
}

TEST_F(BallTest, IsFreedUnderGravityOnceItPassesThePathsEndSkippingEveryPointPassedInAStep)
{
    struct Case
    {
        const char* name;
        int points;
        int freeAfterAtMost; // physics steps after the launch
    };
    // Two units at about 9 units per second: 0.18 a step, some 12 steps; the dense path has
    // about 18 points passed in each step.
    for (const Case& c : {Case{"no path", 1, 0}, Case{"two points", 2, 13}, Case{"dense", 201, 13}})
    {
        SCOPED_TRACE(c.name);
        Ball& ball = NewBall(Origin);
        Platform::Rigidbody& body = *ball.m_RigidBody.Get();
        ball.ShootBallTrajectory(Line(Origin, Origin + Vector3(0.f, 0.f, 2.f), c.points), 10.f);
        int steps = 0;
        while (!body.UseGravity() && steps < 40)
        {
            ASSERT_GT(body.Velocity().z, 0.f) << "heading forward at step " << steps;
            Frame();
            ++steps;
        }
        EXPECT_TRUE(body.UseGravity());
        EXPECT_FALSE(ball.FollowingPath());
        EXPECT_LE(steps, c.freeAfterAtMost);
        if (c.points > 1)
        {
            EXPECT_GE(steps, c.freeAfterAtMost - 2);
            EXPECT_GT(ball.GetTransform().Position().z, Origin.z + 2.f) << "freed past the end";
            // It keeps its last velocity and falls.
            const Vector3 before = body.Velocity();
            Frames(5);
            EXPECT_NEAR(body.Velocity().z, before.z, 1e-3f);
            EXPECT_LT(body.Velocity().y, before.y - 0.5f);
        }
        Platform::Destroy(&ball.GetGameObject());
        Frame();
    }
}

TEST_F(BallTest, AContactStopsThePathAtOnceAndGravityTakesOver)
{
    Platform::GameObject& wall = Platform::GameObject::Create("Wall");
    wall.GetTransform().SetPosition(Origin + Vector3(0.f, 0.f, 3.f));
    wall.AddComponent<Platform::BoxCollider>().SetSize(Vector3(4.f, 4.f, 0.2f));
    Ball& ball = NewBall(Origin);
    Platform::Rigidbody& body = *ball.m_RigidBody.Get();
    ball.ShootBallTrajectory(Line(Origin, Origin + Vector3(0.f, 0.f, 10.f), 21), 10.f);
    for (int i = 0; i < 30 && ball.FollowingPath(); ++i)
        Frame();
    EXPECT_FALSE(ball.FollowingPath());
    EXPECT_TRUE(body.UseGravity());
    EXPECT_LT(ball.GetTransform().Position().z, Origin.z + 3.f) << "stopped at the wall";
    Frames(10);
    EXPECT_LT(body.Velocity().y, -0.5f) << "falls";
}

TEST_F(BallTest, ARunnersHeldBallIsLostWhenItIsHitOrAnUnlaunchedBallHitsTheRunner)
{
    struct Case
    {
        const char* name;
        bool atHeldBall; // else at the runner's body
        bool alongPath;  // the other ball was launched along a path
        bool lost;
    };
    for (const Case& c : {Case{"loose ball at the held ball", true, false, true},
                          Case{"thrown ball at the held ball", true, true, true},
                          Case{"loose ball at the runner", false, false, true},
                          Case{"thrown ball at the runner", false, true, false}})
    {
        SCOPED_TRACE(c.name);
        Racer& racer = Spawn(Origin);
        // The arm rises into its held pose over the first frames.
        Frames(6);
        Controller& controller = *racer.m_controller.Get();
        ASSERT_TRUE(controller.IsReady());
        const Vector3 target = c.atHeldBall ? controller.m_currentBall.Get()->GetTransform().Position()
                                            : Origin + Vector3(0.f, 0.6f, 0.f);
        const Vector3 from = target + Vector3(0.f, 0.f, 3.f);
        Ball& ball = NewBall(from);
        if (c.alongPath)
            ball.ShootBallTrajectory(Line(from, target - Vector3(0.f, 0.f, 3.f), 13), 12.f);
        else
        {
            Platform::Rigidbody& body = *ball.m_RigidBody.Get();
            body.SetIsKinematic(false);
            body.SetUseGravity(false);
            body.SetVelocity(Vector3(0.f, 0.f, -12.f));
        }
        Frames(25);
        EXPECT_LT(ball.GetTransform().Position().z, target.z + 1.f) << "reached the runner";
        EXPECT_EQ(controller.IsReady(), !c.lost);
        // The lost ball flies off in a random direction: it must not fall on the next runner.
        for (Ball* any : world->FindObjectsOfType<Ball>(true))
            Platform::Destroy(&any->GetGameObject());
        Platform::Destroy(&racer.GetGameObject());
        Frames(2);
    }
}
