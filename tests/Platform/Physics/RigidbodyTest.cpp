/*
 * Checks how bodies move: free fall, forces, kinematic moves, teleports, sleep, and joining or
 * leaving the physics system. A test sets up bodies, ticks the world in steps of 0.02 s and
 * compares transform and body with values worked out by hand. Data flows both ways: transform
 * changes reach the body at a step, and the step writes body motion back to the transform. Two
 * tests build their own World, to cover a missing physics system and one added late.
 */
#include "PhysicsFixture.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
// Must match the physics world's default gravity and the fixture's clock step, since the expected
// values are computed from them.
constexpr float G = 9.81f;
constexpr float Dt = 0.02f;

class RigidbodyTest : public PhysicsFixture
{
};
} // namespace

// Each step first adds G * Dt to the speed, then moves by the new speed, so after n steps the fall
// is G * Dt * Dt * n(n + 1) / 2. At n = 100 that is 19.816 against 19.62 for the continuous curve.
// The gap of 0.196 is exactly the 0.5 * G * Dt * t allowed below.
TEST_F(RigidbodyTest, DroppedBallFollowsFreeFall)
{
    GameObject& ball = Ball("ball", Vector3(0.f, 100.f, 0.f), 0.25f);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    for (int n = 1; n <= 100; ++n)
    {
        world.Tick();
        const float t = n * Dt;
        const float y = ball.GetTransform().Position().y;
        // The integrator is semi-implicit Euler: exact against its discrete sum...
        EXPECT_NEAR(y, 100.f - G * Dt * Dt * n * (n + 1) / 2.f, 2e-3f) << "step " << n;
        // ...and within half a step of velocity of the continuous fall.
        EXPECT_NEAR(y, 100.f - 0.5f * G * t * t, 0.5f * G * Dt * t + 2e-3f) << "step " << n;
        EXPECT_NEAR(body.Velocity().y, -G * t, 1e-3f);
    }
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().x, 0.f);
}

TEST_F(RigidbodyTest, GravityOffAndKinematicBodiesDoNotFall)
{
    GameObject& floating = Ball("floating", Vector3(0.f, 10.f, 0.f));
    floating.GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject& held = Ball("held", Vector3(5.f, 10.f, 0.f));
    held.GetComponent<Rigidbody>()->SetIsKinematic(true);
    Steps(30);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 10.f);
    EXPECT_FLOAT_EQ(held.GetTransform().Position().y, 10.f);
    // Gravity back on mid-flight: it falls from there.
    floating.GetComponent<Rigidbody>()->SetUseGravity(true);
    Steps(10);
    // Ten steps from rest sum to 10 * 11 / 2 = 55, a drop of about 0.216. Speed built up during
    // the 30 steps without gravity would make it larger.
    EXPECT_NEAR(floating.GetTransform().Position().y, 10.f - G * Dt * Dt * 55.f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRules)
{
    struct Case
    {
        ForceMode mode;
        float mass;
        float push;
        float expected; // velocity after one step
    };
    // With mass 2, push 10 and a step of 0.02 the expected speeds are 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {ForceMode::Force, 2.f, 10.f, 10.f / 2.f * Dt},  // F / m over one step
        {ForceMode::Acceleration, 2.f, 10.f, 10.f * Dt}, // a over one step, mass ignored
        {ForceMode::Impulse, 2.f, 10.f, 10.f / 2.f},     // J / m at once
        {ForceMode::VelocityChange, 2.f, 10.f, 10.f},    // dv at once
    };
    for (const Case& c : cases)
    {
        GameObject& o = Ball("pushed", Vector3(0.f), 0.5f, c.mass);
        Rigidbody& body = *o.GetComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.AddForce(Vector3(c.push, 0.f, 0.f), c.mode);
        world.Tick();
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Forces last one step only.
        world.Tick();
        // An unchanged speed after a second step shows that the push was cleared, and also that a
        // new body has no noticeable linear drag.
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Each case starts a ball at the origin. A slow one has barely moved, so leaving it there
        // would make the next ball overlap it and pick up speed from the contact.
        world.DestroyImmediate(&o);
    }
}

TEST_F(RigidbodyTest, TorqueSpinsUpToTheAngularLimit)
{
    GameObject& o = Ball("spun", Vector3(0.f), 0.5f);
    Rigidbody& body = *o.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Drag would pull the spin below the exact 1 expected after the first step.
    body.SetAngularDrag(0.f);
    body.AddTorque(Vector3(0.f, 0.f, 1.f), ForceMode::VelocityChange);
    world.Tick();
    EXPECT_NEAR(body.AngularVelocity().z, 1.f, 1e-4f);
    body.AddTorque(Vector3(0.f, 0.f, 100.f), ForceMode::VelocityChange);
    world.Tick();
    // The two pushes add up to 101, so the speed is cut to the body's own limit.
    EXPECT_NEAR(glm::length(body.AngularVelocity()), body.MaxAngularVelocity(), 1e-3f);
    // The spin turns the transform.
    EXPECT_GT(std::abs(o.GetTransform().EulerAngles().z), 1.f);
}

// Gravity is left on as well: neither it, the push nor the set velocity may move the body, so the
// position is compared exactly.
TEST_F(RigidbodyTest, ForcesOnKinematicBodiesDoNothing)
{
    GameObject& o = Ball("held", Vector3(0.f));
    Rigidbody& body = *o.GetComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.AddForce(Vector3(100.f, 0.f, 0.f), ForceMode::VelocityChange);
    body.SetVelocity(Vector3(5.f, 0.f, 0.f));
    Steps(5);
    EXPECT_EQ(o.GetTransform().Position(), Vector3(0.f));
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformWithTheVelocityOfTheMove)
{
    GameObject& o = Ball("racer", Vector3(0.f));
    Rigidbody& body = *o.GetComponent<Rigidbody>();
    body.SetIsKinematic(true);
    world.Tick();
    o.GetTransform().SetPosition(Vector3(0.f, 0.f, 0.2f)); // 10 m/s over one step
    world.Tick();
    EXPECT_NEAR(body.Position().z, 0.2f, 1e-5f);
    // The velocity is derived from the move: 0.2 in 0.02 s is 10.
    EXPECT_NEAR(body.Velocity().z, 10.f, 1e-3f);
    world.Tick(); // no move: no velocity
    EXPECT_NEAR(glm::length(body.Velocity()), 0.f, 1e-4f);

    body.MovePosition(Vector3(0.f, 0.f, 0.3f));
    world.Tick();
    EXPECT_NEAR(o.GetTransform().Position().z, 0.3f, 1e-5f); // the transform follows the body
    // MovePosition counts as a real move too: from 0.2 to 0.3 in one step gives 5.
    EXPECT_NEAR(body.Velocity().z, 5.f, 1e-3f);

    // Setting the body's position teleports: no velocity from it.
    body.SetPosition(Vector3(50.f, 0.f, 0.f));
    // The transform follows at once, without a step. Counted as a move, a jump of 50 in one step
    // would have shown up as 2500.
    EXPECT_EQ(o.GetTransform().Position(), Vector3(50.f, 0.f, 0.f));
    world.Tick();
    EXPECT_NEAR(glm::length(body.Velocity()), 0.f, 1e-4f);
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity)
{
    GameObject& o = Ball("ball", Vector3(0.f, 10.f, 0.f));
    Rigidbody& body = *o.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(1.f, 0.f, 0.f));
    Steps(5);
    o.GetTransform().SetPosition(Vector3(0.f, 20.f, 0.f));
    world.Tick();
    // Five steps had carried the ball to x 0.1, but the teleport put x back to 0. One more step at
    // speed 1 adds 0.02, where a body that kept its old x would be at 0.12.
    EXPECT_NEAR(o.GetTransform().Position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(o.GetTransform().Position().y, 20.f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 1.f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne)
{
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(40.f, 1.f, 40.f));
    GameObject& pusher = Box("pusher", Vector3(-2.f, 1.f, 0.f), Vector3(1.f, 2.f, 2.f));
    pusher.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& crate = Box("crate", Vector3(0.f, 0.5f, 0.f), Vector3(1.f, 1.f, 1.f));
    crate.AddComponent<Rigidbody>();
    // Lets the crate settle on the floor before the push starts.
    Steps(20);
    for (int i = 0; i < 50; ++i)
    {
        // The gap between pusher and crate is 1, so the first 20 moves only close it and the
        // remaining 30 push. The pusher ends at x 0.5 with its face at x 1, which puts the crate's
        // centre near 1.5.
        pusher.GetTransform().Translate(Vector3(0.05f, 0.f, 0.f)); // 2.5 m/s
        world.Tick();
    }
    EXPECT_GT(crate.GetTransform().Position().x, 1.f);
    // When they touch, the centres are 1 apart. The limit of 1.1 means the crate is pushed along,
    // not flung ahead.
    EXPECT_LT(crate.GetTransform().Position().x - pusher.GetTransform().Position().x, 1.1f);
}

TEST_F(RigidbodyTest, SwitchingToDynamicThenThrowingFlies)
{
    // A held ball (kinematic child of a hand), detached and thrown.
    GameObject& hand = GameObject::Create("hand");
    hand.GetTransform().SetPosition(Vector3(1.f, 2.f, 3.f));
    GameObject& ball = Ball("ball", Vector3(0.f), 0.1f);
    // Passing false keeps the local position, so the ball jumps from the origin to the hand.
    ball.GetTransform().SetParent(&hand.GetTransform(), false);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetIsKinematic(true);
    Steps(3);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(1.f, 2.f, 3.f));
    hand.GetTransform().Translate(Vector3(0.f, 0.f, 1.f));
    world.Tick();
    EXPECT_NEAR(body.Position().z, 4.f, 1e-5f); // follows its parent

    // Without the false, the ball keeps its place in the world when detached, at z 4. The throw
    // adds 10 * 0.02, hence 4.2 below.
    ball.GetTransform().SetParent(nullptr);
    // The switch comes before the throw because a velocity set on a kinematic body does not move
    // it.
    body.SetIsKinematic(false);
    body.SetVelocity(Vector3(0.f, 0.f, 10.f));
    world.Tick();
    EXPECT_NEAR(ball.GetTransform().Position().z, 4.2f, 1e-4f);
    EXPECT_LT(body.Velocity().y, 0.f);
}

TEST_F(RigidbodyTest, BodyWithoutColliderIsLoggedFallsAndTouchesNothing)
{
    Log::Capture log;
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
    GameObject& ghost = GameObject::Create("ghost");
    ghost.GetTransform().SetPosition(Vector3(0.f, 1.f, 0.f));
    ghost.AddComponent<Rigidbody>();
    auto& log2 = ghost.AddComponent<ContactLog>();
    Steps(50);
    EXPECT_TRUE(log.Contains("ghost"));
    // Fifty steps of free fall drop it about 5, from y 1 to about -4, straight through the floor.
    EXPECT_LT(ghost.GetTransform().Position().y, -2.f);
    EXPECT_TRUE(log2.entries.empty());
}

TEST_F(RigidbodyTest, BadMassIsLoggedAndIgnored)
{
    Log::Capture log;
    GameObject& o = Ball("ball", Vector3(0.f), 0.5f, 3.f);
    Rigidbody& body = *o.GetComponent<Rigidbody>();
    body.SetMass(0.f);
    body.SetMass(-2.f);
    EXPECT_EQ(log.Count("mass"), 2u);
    EXPECT_FLOAT_EQ(body.Mass(), 3.f);
    body.SetUseGravity(false);
    // An impulse of 3 gives speed 1 only if the mass is still 3. The velocity is read without a
    // tick, so an impulse must take effect immediately.
    body.AddForce(Vector3(3.f, 0.f, 0.f), ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 1.f, 1e-5f);
}

TEST_F(RigidbodyTest, BodiesSleepAtRestAndWakeWhenTheirSupportMoves)
{
    GameObject& floor = Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
    GameObject& crate = Box("crate", Vector3(0.f, 0.5f, 0.f), Vector3(1.f, 1.f, 1.f));
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    Steps(200);
    EXPECT_TRUE(body.IsSleeping());
    // The floor's top drops to y -2.5. A crate left asleep would hang at y 0.5, while one that
    // wakes falls about 1.8 in the 30 steps.
    floor.GetTransform().SetPosition(Vector3(0.f, -3.f, 0.f));
    Steps(30);
    EXPECT_LT(crate.GetTransform().Position().y, 0.f);
}

// With no physics system the body only stores its values, and MovePosition writes the transform
// directly instead of waiting for a step.
TEST(RigidbodyWithoutPhysics, KeepsItsValuesAndMovesItsTransform)
{
    World world;
    GameObject& o = GameObject::Create("lonely");
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetVelocity(Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(body.Velocity(), Vector3(1.f, 2.f, 3.f));
    body.MovePosition(Vector3(4.f, 5.f, 6.f));
    EXPECT_EQ(o.GetTransform().Position(), Vector3(4.f, 5.f, 6.f));
    body.AddForce(Vector3(1.f)); // nothing to push: no crash
    world.Tick();
}

// The body is created and given its velocity before there is a system to hold it. Adding the
// system does not register it yet; the first step does, and then moves it by 2 * 0.02 = 0.04, so
// the early velocity was kept.
TEST(RigidbodyLateSystem, BodiesEnabledBeforeThePhysicsWorldJoinAtTheFirstStep)
{
    World world(std::make_unique<VirtualClock>(0.02));
    GameObject& o = GameObject::Create("early");
    o.GetTransform().SetPosition(Vector3(0.f, 10.f, 0.f));
    o.AddComponent<SphereCollider>();
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetVelocity(Vector3(2.f, 0.f, 0.f));
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
    EXPECT_EQ(physics.BodyCount(), 0u);
    world.Tick();
    EXPECT_EQ(physics.BodyCount(), 1u);
    EXPECT_EQ(physics.ColliderCount(), 1u);
    EXPECT_NEAR(o.GetTransform().Position().x, 0.04f, 1e-4f);
    EXPECT_LT(o.GetTransform().Position().y, 10.f);
}

TEST_F(RigidbodyTest, KinematicChildFollowsAParentMovedByMovePosition)
{
    // A held ball (kinematic) in the hand of a racer moved with MovePosition.
    GameObject& racer = Box("racer", Vector3(0.f, 1.f, 0.f), Vector3(0.6f, 2.f, 0.6f));
    Rigidbody& racerBody = racer.AddComponent<Rigidbody>();
    racerBody.SetIsKinematic(true);
    GameObject& ball = Ball("ball", Vector3(0.f), 0.1f);
    ball.GetTransform().SetParent(&racer.GetTransform(), false);
    // Puts the ball beside the racer, whose half width is 0.3, so the two do not overlap.
    ball.GetTransform().SetLocalPosition(Vector3(0.5f, 0.5f, 0.f));
    Rigidbody& ballBody = *ball.GetComponent<Rigidbody>();
    ballBody.SetIsKinematic(true);
    world.Tick();
    for (int i = 1; i <= 10; ++i)
    {
        racerBody.MovePosition(Vector3(0.f, 1.f, 0.1f * static_cast<float>(i)));
        world.Tick();
    }
    EXPECT_NEAR(racer.GetTransform().Position().z, 1.f, 1e-5f);
    // The ball's body follows one step behind its transform, which moved with the racer.
    EXPECT_NEAR(ball.GetTransform().Position().z, 1.f, 1e-5f);
    // This extra step lets the ball's body catch up with its transform before the body's position
    // is read.
    world.Tick();
    EXPECT_NEAR(ballBody.Position().z, 1.f, 1e-5f);
    EXPECT_NEAR(ballBody.Position().x, 0.5f, 1e-5f);
}

TEST_F(RigidbodyTest, AddingOrRemovingABodyMovesCollidersBetweenStaticAndBody)
{
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(20.f, 1.f, 20.f));
    GameObject& crate = GameObject::Create("crate");
    crate.GetTransform().SetPosition(Vector3(0.f, 3.f, 0.f));
    // The collider sits on a child, so the crate's body has to find it further down the hierarchy.
    GameObject& part = GameObject::Create("part", &crate.GetTransform());
    auto& box = part.AddComponent<BoxCollider>();
    Steps(10);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_EQ(crate.GetTransform().Position().y, 3.f); // static: nothing moves it

    Rigidbody& body = crate.AddComponent<Rigidbody>();
    // Attachment changes as soon as the body is added or destroyed, with no step in between.
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    Steps(80);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f); // the part carries it to the floor

    // Destroys only the component. The crate and its part live on, and the collider becomes static
    // again.
    world.DestroyImmediate(&body);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_EQ(physics.BodyCount(), 0u);
    crate.GetTransform().SetPosition(Vector3(0.f, 3.f, 0.f));
    Steps(10);
    EXPECT_EQ(crate.GetTransform().Position().y, 3.f);
    // A ball dropped on the part lands on it where it now stands.
    GameObject& ball = Ball("ball", Vector3(0.f, 5.f, 0.f), 0.25f);
    Steps(80);
    // The part's top is at 3.5, plus the radius 0.25. Had the collider stayed where the crate
    // landed earlier, the ball would come to rest at about 1.25.
    EXPECT_NEAR(ball.GetTransform().Position().y, 3.75f, 0.02f);
}

TEST_F(RigidbodyTest, GravityCanBeChanged)
{
    EXPECT_EQ(physics.Gravity(), Vector3(0.f, -9.81f, 0.f));
    GameObject& ball = Ball("ball", Vector3(0.f));
    physics.SetGravity(Vector3(1.f, 0.f, 0.f));
    world.Tick();
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->Velocity().x, Dt, 1e-5f);
    // The new gravity replaces the old one instead of adding to it, so there is no downward speed
    // left.
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->Velocity().y, 0.f, 1e-6f);
}
