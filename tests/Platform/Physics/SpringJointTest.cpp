#include "PhysicsFixture.h"

#include "Platform/Core/Log.h"
#include "Platform/Physics/SpringJoint.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
class SpringJointTest : public PhysicsFixture
{
};
} // namespace

TEST_F(SpringJointTest, HoldsABallNearItsRestDistanceBelowAFixedPoint)
{
    GameObject& ball = Ball("ball", Vector3(0.f, 5.f, 0.f), 0.2f, 1.f);
    auto& joint = ball.AddComponent<SpringJoint>();
    joint.SetAutoConfigureConnectedAnchor(false);
    joint.SetConnectedAnchor(Vector3(0.f, 10.f, 0.f));
    joint.SetSpring(400.f);
    joint.SetDamper(20.f);
    joint.SetRestDistance(2.f);
    Steps(300);
    // Hanging still: the spring stretches by m g / k past its rest distance.
    const float expected = 10.f - 2.f - 9.81f / 400.f;
    EXPECT_NEAR(ball.GetTransform().Position().y, expected, 0.01f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.f, 1e-4f);
    EXPECT_NEAR(joint.CurrentForce().y, 9.81f, 0.05f);
    // Pulled aside and let go, it swings like a pendulum to the other side, and the spring
    // keeps its length near the rest distance all along.
    ball.GetComponent<Rigidbody>()->SetPosition(Vector3(1.f, 10.f - std::sqrt(4.f - 1.f), 0.f));
    float leftmost = 1.f, worst = 0.f;
    for (int i = 0; i < 200; ++i)
    {
        world.Tick();
        const Vector3 p = ball.GetTransform().Position();
        leftmost = std::min(leftmost, p.x);
        worst = std::max(worst, std::abs(glm::length(p - Vector3(0.f, 10.f, 0.f)) - (10.f - expected)));
    }
    EXPECT_LT(leftmost, -0.8f);
    EXPECT_LT(worst, 0.05f);
}

TEST_F(SpringJointTest, AutomaticAnchorHoldsTheStartingPlacementOfTwoBodies)
{
    // A plate held to a kinematic lifter; raising the lifter raises the plate (a jumper).
    GameObject& lifter = Ball("lifter", Vector3(0.f, 0.f, 0.f), 0.1f);
    lifter.GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject& plate = Box("plate", Vector3(0.f, 1.f, 0.f), Vector3(1.f, 0.1f, 1.f));
    plate.AddComponent<Rigidbody>().SetMass(0.5f);
    auto& joint = plate.AddComponent<SpringJoint>();
    joint.SetConnectedBody(lifter.GetComponent<Rigidbody>());
    joint.SetSpring(500.f);
    joint.SetDamper(30.f);
    EXPECT_NEAR(joint.ConnectedAnchor().y, 1.f, 1e-5f);
    Steps(200);
    EXPECT_NEAR(plate.GetTransform().Position().y, 1.f - 0.5f * 9.81f / 500.f, 0.01f);
    lifter.GetTransform().SetPosition(Vector3(0.f, 2.f, 0.f));
    Steps(200);
    EXPECT_NEAR(plate.GetTransform().Position().y, 3.f - 0.5f * 9.81f / 500.f, 0.01f);
}

TEST_F(SpringJointTest, PullsTwoDynamicBodiesTogetherAndConservesMomentum)
{
    GameObject& a = Ball("a", Vector3(-2.f, 0.f, 0.f), 0.2f, 1.f);
    GameObject& b = Ball("b", Vector3(2.f, 0.f, 0.f), 0.2f, 3.f);
    a.GetComponent<Rigidbody>()->SetUseGravity(false);
    b.GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& joint = a.AddComponent<SpringJoint>();
    joint.SetConnectedBody(b.GetComponent<Rigidbody>());
    joint.SetConnectedAnchor(Vector3(0.f)); // b's centre; the rest distance 0
    joint.SetSpring(50.f);
    joint.SetDamper(5.f);
    Steps(400);
    const Vector3 pa = a.GetTransform().Position(), pb = b.GetTransform().Position();
    // They meet (the balls stop each other at 0.4 apart) around the centre of mass at x = 1.
    EXPECT_NEAR(glm::length(pb - pa), 0.4f, 0.05f);
    EXPECT_NEAR((pa.x * 1.f + pb.x * 3.f) / 4.f, 1.f, 0.01f);
}

TEST_F(SpringJointTest, JointWithoutABodyIsLoggedAndHarmless)
{
    Log::Capture log;
    GameObject& o = GameObject::Create("orphan");
    o.AddComponent<SpringJoint>();
    Steps(3);
    EXPECT_EQ(log.Count("orphan"), 1u);
    // A joint whose connected body is deactivated rests.
    GameObject& a = Ball("a", Vector3(0.f, 5.f, 0.f), 0.2f);
    GameObject& b = Ball("b", Vector3(0.f, 10.f, 0.f), 0.2f);
    b.GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto& joint = a.AddComponent<SpringJoint>();
    joint.SetConnectedBody(b.GetComponent<Rigidbody>());
    b.SetActive(false);
    Steps(20);
    EXPECT_EQ(joint.CurrentForce(), Vector3(0.f));
    EXPECT_LT(a.GetTransform().Position().y, 5.f);
}
