/*
 * Checks rays, sphere sweeps and sphere overlaps against small scenes with known distances. Most
 * scenes are queried straight after they are built, without a step, so new colliders must be
 * visible at once. Moves made later are different: they show up only after a tick or an explicit
 * sync. Expected distances come from box faces and sphere surfaces, and hits are matched by object
 * address. The last test runs without a physics system and expects empty results.
 */
#include "PhysicsFixture.h"

#include "Platform/Core/Log.h"
#include "Platform/Physics/Physics.h"

#include <algorithm>

using namespace Platform;
using namespace Platform::Testing;

namespace
{
class QueryTest : public PhysicsFixture
{
protected:
    // Compares the address of the owning object, so two objects with the same name are still told
    // apart.
    static bool Has(const std::vector<Collider*>& found, const GameObject& o)
    {
        return std::any_of(found.begin(), found.end(),
                           [&](Collider* c) { return &c->GetGameObject() == &o; });
    }
};
} // namespace

// The far box is created first, so returning the first collider made would fail here. The two
// boxes span z 9 to 11 and z 19 to 21.
TEST_F(QueryTest, SphereSweepReturnsTheNearerOfTwoBoxes)
{
    GameObject& far = Box("far", Vector3(0.f, 0.f, 20.f), Vector3(2.f));
    GameObject& near = Box("near", Vector3(0.f, 0.f, 10.f), Vector3(2.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.f), 0.5f, Vector3(0.f, 0.f, 1.f), hit, 100.f));
    EXPECT_EQ(&hit.collider->GetGameObject(), &near);
    // The distance is the travel of the sphere's centre, not of its surface. The near face is at z
    // 9 and the radius is 0.5, so the centre stops at 8.5, while the hit point below lies on the
    // face itself. That is also why the range of 8 at the end falls short.
    EXPECT_NEAR(hit.distance, 10.f - 1.f - 0.5f, 1e-3f); // the centre stops half a radius short
    EXPECT_NEAR(hit.point.z, 9.f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // From the other side the far one is nearer.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.f, 0.f, 30.f), 0.5f, Vector3(0.f, 0.f, -1.f), hit, 100.f));
    // Coming from z 30, the first face met is at z 21, again 8.5 away for the centre.
    EXPECT_EQ(&hit.collider->GetGameObject(), &far);
    // Too short to reach.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.f), 0.5f, Vector3(0.f, 0.f, 1.f), hit, 8.f));
}

// Along +z the order is zone (trigger, z 4 to 6), screen (layer Hidden, z 6 to 8), then wall (z 9
// to 11). Each filter that removes the nearest object should reveal the next one behind it.
TEST_F(QueryTest, SweepsAndRaysIgnoreTriggersWhenAskedAndFilterByLayer)
{
    GameObject& zone = Box("zone", Vector3(0.f, 0.f, 5.f), Vector3(2.f), true);
    GameObject& wall = Box("wall", Vector3(0.f, 0.f, 10.f), Vector3(2.f));
    const int hidden = Layers::Register("Hidden");
    GameObject& screen = Box("screen", Vector3(0.f, 0.f, 7.f), Vector3(2.f));
    screen.SetLayer(hidden);
    const Vector3 forward(0.f, 0.f, 1.f);
    struct Case
    {
        LayerMask mask;
        QueryTriggerInteraction triggers;
        GameObject* expected;
    };
    // With everything allowed the zone wins. Ignoring triggers uncovers the screen, and the
    // default mask also drops the screen and leaves the wall. A mask of Hidden alone skips both
    // zone and wall, and a mask of 0 matches no layer, so nothing is hit.
    const Case cases[] = {
        {Layers::AllLayers, QueryTriggerInteraction::Collide, &zone},
        {Layers::AllLayers, QueryTriggerInteraction::Ignore, &screen},
        {Layers::DefaultMask, QueryTriggerInteraction::Ignore, &wall},
        {Layers::GetMask({"Hidden"}), QueryTriggerInteraction::Collide, &screen},
        {0u, QueryTriggerInteraction::Collide, nullptr},
    };
    for (const Case& c : cases)
    {
        RaycastHit sweep, ray;
        const bool swept = Physics::SphereCast(Vector3(0.f), 0.25f, forward, sweep, 50.f, c.mask, c.triggers);
        const bool cast = Physics::Raycast(Vector3(0.f), forward, ray, 50.f, c.mask, c.triggers);
        // These are ASSERTs because a missed hit must end the test before the collider pointer is
        // read below.
        ASSERT_EQ(swept, c.expected != nullptr);
        ASSERT_EQ(cast, c.expected != nullptr);
        if (c.expected)
        {
            EXPECT_EQ(&sweep.collider->GetGameObject(), c.expected) << c.expected->Name();
            EXPECT_EQ(&ray.collider->GetGameObject(), c.expected) << c.expected->Name();
        }
    }
}

TEST_F(QueryTest, RayHitsTheNearestSurfaceAndReportsItsBody)
{
    GameObject& ball = Ball("ball", Vector3(0.f, 0.f, 5.f), 1.f);
    ball.GetComponent<Rigidbody>()->SetIsKinematic(true);
    RaycastHit hit;
    // The direction has length 2 but the distance is still in world units: from z -5 to the ball's
    // front at z 4 is 9, not 4.5.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0.f, 0.f, -5.f), Vector3(0.f, 0.f, 2.f)), hit));
    EXPECT_NEAR(hit.distance, 9.f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, ball.GetComponent<Rigidbody>());
    // A ray starting inside the ball does not see it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f, 0.f, 5.f), Vector3(0.f, 0.f, 1.f), hit));
}

// The ground's top is at y 0 and the sphere's lowest point at y -0.3, so the two overlap at the
// start and along the way. The wall's near face is at z 9.5.
TEST_F(QueryTest, SweepStartingInsideAColliderPassesThroughIt)
{
    Box("ground", Vector3(0.f, -0.5f, 0.f), Vector3(20.f, 1.f, 20.f));
    GameObject& wall = Box("wall", Vector3(0.f, 0.f, 10.f), Vector3(20.f, 4.f, 1.f));
    RaycastHit hit;
    // The sphere dips into the ground at its start: the ground does not stop it.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.f, 0.2f, 0.f), 0.5f, Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &wall);
}

// The box spans z 4 to 6, so a ray from the origin meets it at 4.
TEST_F(QueryTest, BadQueryInputsHaveDefinedResults)
{
    Box("box", Vector3(0.f, 0.f, 5.f), Vector3(2.f));
    RaycastHit hit;
    // Zero direction or distance: nothing.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.f), 0.5f, Vector3(0.f), hit, 10.f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f), Vector3(0.f), hit, 10.f));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.f), 0.5f, Vector3(0.f, 0.f, 1.f), hit, 0.f));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.f), 0.5f, Vector3(0.f, 0.f, 1.f), hit, -3.f));
    // Zero or negative radius: a ray.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.f), 0.f, Vector3(0.f, 0.f, 1.f), hit, 10.f));
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    // A radius of -1 must give the same 4 as radius 0. Using its sign or its size would shift the
    // result to 5 or 3.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.f), -1.f, Vector3(0.f, 0.f, 1.f), hit, 10.f));
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    // Overlap with zero or negative radius: nothing, even inside a box.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.f, 0.f, 5.f), 0.f).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.f, 0.f, 5.f), -1.f).empty());
    // An unbounded distance reaches far things.
    Box("distant", Vector3(0.f, 0.f, -5000.f), Vector3(2.f));
    // No distance is passed, so the default range has to cover this. The box's near face is at z
    // -4999, and floats near 5000 are about 0.0005 apart, hence the wider tolerance.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, -1.f), hit));
    EXPECT_NEAR(hit.distance, 4999.f, 0.05f);
}

// The sphere has radius 2 around the origin. Colliders count if any part of them reaches into it,
// so a centre at 2.4 is in when its face is at 1.9.
TEST_F(QueryTest, OverlapSphereFindsTouchingAndInsideCollidersOnce)
{
    GameObject& inside = Box("inside", Vector3(0.f), Vector3(0.5f));
    GameObject& touching = Box("touching", Vector3(2.4f, 0.f, 0.f), Vector3(1.f)); // near face at 1.9
    GameObject& outside = Box("outside", Vector3(0.f, 3.f, 0.f), Vector3(1.f));    // near face at 2.5
    GameObject& zone = Box("zone", Vector3(0.f, 0.f, -2.f), Vector3(1.f), true);
    GameObject& ball = Ball("ball", Vector3(-2.f, 0.f, 0.f), 0.5f);
    ball.GetComponent<Rigidbody>()->SetIsKinematic(true);
    // A body with two parts inside the sphere gives both parts.
    GameObject& cart = GameObject::Create("cart");
    cart.GetTransform().SetPosition(Vector3(0.f, -1.5f, 0.f));
    // The cart has no collider of its own. Its body has only the two child boxes, and the result
    // lists colliders, not bodies.
    cart.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& left = GameObject::Create("left", &cart.GetTransform());
    left.GetTransform().SetLocalPosition(Vector3(-0.5f, 0.f, 0.f));
    left.AddComponent<BoxCollider>().SetSize(Vector3(0.4f));
    GameObject& right = GameObject::Create("right", &cart.GetTransform());
    right.GetTransform().SetLocalPosition(Vector3(0.5f, 0.f, 0.f));
    right.AddComponent<BoxCollider>().SetSize(Vector3(0.4f));

    const auto found = Physics::OverlapSphere(Vector3(0.f), 2.f);
    EXPECT_TRUE(Has(found, inside));
    EXPECT_TRUE(Has(found, touching));
    EXPECT_FALSE(Has(found, outside));
    EXPECT_TRUE(Has(found, zone));
    EXPECT_TRUE(Has(found, ball));
    EXPECT_TRUE(Has(found, left));
    EXPECT_TRUE(Has(found, right));
    // Inside, touching, zone, ball, left and right. The exact count also catches extras that the
    // checks by name would miss.
    EXPECT_EQ(found.size(), 6u);
    std::vector<Collider*> sorted = found;
    // std::unique only finds equal neighbours, so the pointers are sorted first to bring
    // duplicates together.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());

    const auto solid =
        Physics::OverlapSphere(Vector3(0.f), 2.f, Layers::AllLayers, QueryTriggerInteraction::Ignore);
    // The same six without the zone, the only trigger.
    EXPECT_EQ(solid.size(), 5u);
    EXPECT_FALSE(Has(solid, zone));
    // The same query again finds the same (the once-only marks are per query).
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.f), 2.f).size(), 6u);
}

// Moving a transform does not move the collider in the physics system by itself. A step carries
// the change over, and so does SyncTransforms, without running a step.
TEST_F(QueryTest, QueriesSeeObjectsMovedAtTheLastStepOrSynced)
{
    GameObject& target = Box("target", Vector3(0.f, 0.f, 5.f), Vector3(1.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    target.GetTransform().SetPosition(Vector3(10.f, 0.f, 5.f));
    // Not stepped yet: still where it was.
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    world.Tick();
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    target.GetTransform().SetPosition(Vector3(0.f, 0.f, 5.f));
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
}

TEST_F(QueryTest, MovedChildColliderOfAKinematicBodyIsFoundWhereItWent)
{
    GameObject& door = GameObject::Create("door");
    door.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& leaf = GameObject::Create("leaf", &door.GetTransform());
    leaf.AddComponent<BoxCollider>().SetSize(Vector3(2.f, 2.f, 0.2f));
    // The leaf is placed after its collider was added, and the first ray must still find it at z 5
    // with no step run.
    leaf.GetTransform().SetLocalPosition(Vector3(0.f, 0.f, 5.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &leaf);
    leaf.GetTransform().SetLocalPosition(Vector3(0.f, 5.f, 5.f)); // the leaf lifts
    world.Tick();
    // The leaf is 2 high and now spans y 4 to 6, so a ray at y 0 passes under it and one at y 5
    // hits.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f, 5.f, 0.f), Vector3(0.f, 0.f, 1.f), hit));
    // Reparented away from the body, it becomes static where it stands.
    leaf.GetTransform().SetParent(nullptr);
    world.Tick();
    // The door still has its body, but the leaf is no longer below it, so neither the collider nor
    // a hit on it may report one.
    EXPECT_EQ(leaf.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f, 5.f, 0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
}

// Uses a bare World instead of the fixture. The box sits at the origin, in the path of the ray and
// within the sphere, so only the lack of a physics system makes both queries come back empty.
TEST(QueryWithoutPhysics, FindsNothing)
{
    Log::Capture log; // the missing system is logged once
    World world;
    GameObject::Create("box").AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f, 0.f, -5.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.f), 3.f).empty());
}
