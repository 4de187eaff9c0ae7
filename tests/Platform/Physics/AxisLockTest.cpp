/*
 * Checks which motions a dynamic body keeps when some of its axes are frozen, and that a fully
 * frozen body still reports contacts. Objects come from the shared physics fixture, get pushed or
 * placed by code, and are stepped; the results are then read from transforms, velocities and
 * contact logs.
 */
#include "PhysicsFixture.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
class AxisLockTest : public PhysicsFixture
{
};
} // namespace

TEST_F(AxisLockTest, LockedAxesHoldAgainstGravityAndPushes)
{
    struct Case
    {
        RigidbodyConstraints locks;
        // The motions expected to remain under these locks; FreezePositionY, for example, stops
        // the fall but leaves the sideways push and the spin.
        bool movesX, movesY, spins;
    };
    const Case cases[] = {
        {RigidbodyConstraints::None, true, true, true},
        {RigidbodyConstraints::FreezePositionY, true, false, true},
        {RigidbodyConstraints::FreezeRotation, true, true, false},
        {RigidbodyConstraints::FreezeAll, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        GameObject& ball = Ball("ball" + std::to_string(n), Vector3(10.f * float(n), 5.f, 0.f));
        ++n;
        Rigidbody& body = *ball.GetComponent<Rigidbody>();
        body.SetConstraints(c.locks);
        const Vector3 start = ball.GetTransform().Position();
        Steps(1);
        // VelocityChange leaves mass out of it: 2 units per second over 20 steps of 0.02 s is
        // about 0.8 units, well clear of the 0.1 threshold below.
        body.AddForce(Vector3(2.f, 0.f, 0.f), ForceMode::VelocityChange);
        body.AddTorque(Vector3(0.f, 0.f, 3.f), ForceMode::VelocityChange);
        Steps(20);
        const Vector3 moved = ball.GetTransform().Position() - start;
        EXPECT_EQ(std::abs(moved.x) > 0.1f, c.movesX) << int(c.locks);
        EXPECT_EQ(std::abs(moved.y) > 0.1f, c.movesY) << int(c.locks);
        EXPECT_EQ(glm::length(body.AngularVelocity()) > 0.1f, c.spins) << int(c.locks);
        // The world is shared by all cases, so each ball is removed before the next one is made.
        world.DestroyImmediate(&ball);
    }
}

// The hammer sweeps across first, then the ball arrives.
// A runner's body is dynamic with every axis locked: hazards moved by code (kinematic) and balls
// report solid contacts to it, while only the runner's own code places it.
TEST_F(AxisLockTest, FullyLockedDynamicBodyGetsContactsFromKinematicHazardsAndStaysWhereCodePutsIt)
{
    GameObject& runner = GameObject::Create("runner");
    runner.AddComponent<CapsuleCollider>();
    Rigidbody& body = runner.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    ContactLog& log = runner.AddComponent<ContactLog>();

    GameObject& hammer = Box("hammer", Vector3(3.f, 0.f, 0.f), Vector3(1.f));
    hammer.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& ball = Ball("ball", Vector3(0.f, 0.f, -6.f), 0.2f);
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.f, 0.f, 10.f));

    // The hammer moves 0.2 per step and its centre crosses the runner's X at i = 15. The ball also
    // covers 0.2 per step and needs fewer than 30 steps for its 6 units, so 40 steps see both
    // hits.
    for (int i = 0; i < 40; ++i)
    {
        hammer.GetTransform().SetPosition(Vector3(3.f - 0.2f * float(i), 0.f, 0.f));
        runner.GetTransform().SetPosition(Vector3(0.f, 0.f, 0.01f * float(i)));
        Steps(1);
        // The tolerance is tight because even a small push from the solver would mean the locks
        // leak.
        EXPECT_NEAR(runner.GetTransform().Position().z, 0.01f * float(i), 1e-4f);
        EXPECT_NEAR(runner.GetTransform().Position().x, 0.f, 1e-4f);
    }
    bool fromHammer = false, fromBall = false;
    for (const ContactLog::Entry& e : log.entries)
        if (e.what == "enter")
        {
            fromHammer |= e.other == "hammer";
            fromBall |= e.other == "ball";
        }
    EXPECT_TRUE(fromHammer);
    EXPECT_TRUE(fromBall);
    EXPECT_NEAR(glm::length(Math::EulerAngles(runner.GetTransform().Rotation()) - Vector3(0.f)), 0.f, 1e-3f);
}
