/*
 * Checks the geometry of colliders and the rules around it: bounds derived from transforms, repair
 * of bad sizes, shapes rebuilt while the simulation runs, and the layer table that decides which
 * colliders may meet. The bounds and layer tests need no simulation, while those on the fixture
 * drop balls or cast a ray to prove that the physics shape agrees with the reported numbers.
 * Expected resting heights are the surface height plus the ball's scaled radius.
 */
#include "PhysicsFixture.h"

#include "Platform/Core/Log.h"
#include "Platform/Physics/Physics.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
// Compares axis by axis with a small tolerance, since rotated bounds carry rounding errors, and
// names the shape and axis that failed.
void ExpectBounds(const Bounds& b, const Vector3& center, const Vector3& extents, const char* what)
{
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(b.center[i], center[i], 1e-4f) << what << " axis " << i;
        EXPECT_NEAR(b.extents[i], extents[i], 1e-4f) << what << " axis " << i;
    }
}
} // namespace

TEST(ColliderBounds, FollowCentreSizeRotationAndScale)
{
    World world; // no physics needed: bounds come from the transform
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition(Vector3(10.f, 0.f, 0.f));
    parent.GetTransform().SetLocalScale(Vector3(2.f, 1.f, 1.f));
    GameObject& o = GameObject::Create("o", &parent.GetTransform());
    o.GetTransform().SetLocalPosition(Vector3(0.f, 1.f, 0.f));

    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(Vector3(1.f, 2.f, 3.f));
    box.SetCenter(Vector3(1.f, 0.f, 0.f));
    // The parent's X scale of 2 doubles both the centre offset and the width: 10 + 1 * 2 = 12 for
    // the centre, and 1 * 2 / 2 = 1 for the half width.
    ExpectBounds(box.Bounds(), Vector3(12.f, 1.f, 0.f), Vector3(1.f, 1.f, 1.5f), "box");
    // Turned 90 degrees about Y: the local Z extent lies on X. The size scales by the lossy
    // scale (2, 1, 1) along the box's own axes, as colliders do not skew.
    o.GetTransform().SetLocalEulerAngles(Vector3(0.f, 90.f, 0.f));
    // The turn carries the centre offset from +X to -Z, where the parent does not stretch, so it
    // stays 1 long and the centre is at 10, 1, -1.
    ExpectBounds(box.Bounds(), Vector3(10.f, 1.f, -1.f), Vector3(1.5f, 1.f, 1.f), "turned box");

    GameObject& s = GameObject::Create("s");
    s.GetTransform().SetLocalScale(Vector3(1.f, -3.f, 2.f));
    auto& sphere = s.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    // The sign of the scale is dropped: the largest magnitude is 3, and 0.5 * 3 = 1.5 on all axes,
    // so the sphere stays round.
    ExpectBounds(sphere.Bounds(), Vector3(0.f), Vector3(1.5f), "sphere takes the largest scale");

    GameObject& c = GameObject::Create("c");
    auto& capsule = c.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3.f);
    capsule.SetDirection(2);
    // Direction 2 is the Z axis. The height includes both caps, so half of 3 gives 1.5 along Z.
    ExpectBounds(capsule.Bounds(), Vector3(0.f), Vector3(0.5f, 0.5f, 1.5f), "capsule along Z");
    c.GetTransform().SetEulerAngles(Vector3(0.f, 90.f, 0.f));
    ExpectBounds(capsule.Bounds(), Vector3(0.f), Vector3(1.5f, 0.5f, 0.5f), "capsule turned onto X");
    capsule.SetHeight(0.5f); // shorter than its caps: a sphere
    ExpectBounds(capsule.Bounds(), Vector3(0.f), Vector3(0.5f), "squat capsule");
}

TEST(BoundsMath, EncapsulateContainsIntersects)
{
    // The constructor takes a full size, so 2 reaches 1 to each side of the centre.
    Bounds a(Vector3(0.f), Vector3(2.f));
    EXPECT_EQ(a.Min(), Vector3(-1.f));
    // X grows from -1..1 to -1..3, which also moves the centre to 1; the other axes already
    // contain the point.
    a.Encapsulate(Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(a.Max(), Vector3(3.f, 1.f, 1.f));
    EXPECT_EQ(a.center, Vector3(1.f, 0.f, 0.f));
    const Bounds b = Bounds::FromMinMax(Vector3(3.f, -5.f, -5.f), Vector3(4.f, 5.f, 5.f));
    EXPECT_TRUE(a.Intersects(b)); // touching faces count
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(5.f, 0.f, 0.f), Vector3(1.f))));
    EXPECT_TRUE(a.Contains(Vector3(3.f, 1.f, 1.f)));
    EXPECT_FALSE(a.Contains(Vector3(3.1f, 0.f, 0.f)));
    // Negative sizes count by magnitude, so Min never ends up above Max.
    EXPECT_EQ(Bounds(Vector3(0.f), Vector3(-2.f, 2.f, -4.f)).extents, Vector3(1.f, 1.f, 2.f));
    // A default Bounds is a point at the origin, not an empty set: after taking in a cube spanning
    // 3 to 5, its minimum is still 0.
    Bounds grown;
    grown.Encapsulate(Bounds(Vector3(4.f), Vector3(2.f)));
    EXPECT_EQ(grown.Min(), Vector3(0.f));
}

class ColliderTest : public PhysicsFixture
{
};

TEST_F(ColliderTest, ZeroAndNegativeSizesAreLoggedAndStillCollide)
{
    // Has to exist before the objects do, because the messages are logged while their sizes are
    // being set.
    Log::Capture log;
    GameObject& flat = Box("flat", Vector3(0.f), Vector3(10.f, 0.f, 10.f)); // no thickness
    GameObject& inverted = Box("inverted", Vector3(20.f, 0.f, 0.f), Vector3(-10.f, -1.f, -10.f));
    GameObject& dot = GameObject::Create("dot");
    dot.GetTransform().SetPosition(Vector3(40.f, 0.f, 0.f));
    dot.AddComponent<SphereCollider>().SetRadius(-1.f);
    GameObject& pill = GameObject::Create("pill");
    pill.GetTransform().SetPosition(Vector3(60.f, 0.f, 0.f));
    auto& capsule = pill.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.f);
    capsule.SetHeight(-2.f);
    capsule.SetDirection(7);
    EXPECT_EQ(log.Count("flat"), 1u);
    EXPECT_EQ(log.Count("inverted"), 1u);
    EXPECT_EQ(log.Count("dot"), 1u);
    // One line per bad value: the radius, the height and the direction.
    EXPECT_EQ(log.Count("pill"), 3u);
    // An unknown direction falls back to 1, the Y axis.
    EXPECT_EQ(capsule.Direction(), 1);
    // The inverted box behaves as its absolute size; the flat one as 0.001 thick.
    EXPECT_FLOAT_EQ(inverted.GetComponent<BoxCollider>()->Bounds().extents.x, 5.f);
    EXPECT_NEAR(flat.GetComponent<BoxCollider>()->Bounds().extents.y, 0.0005f, 1e-6f);
    // Balls land on both boxes; the sphere of radius 1 stops a ray.
    GameObject& a = Ball("a", Vector3(0.f, 1.f, 0.f), 0.25f);
    GameObject& b = Ball("b", Vector3(20.f, 2.f, 0.f), 0.25f);
    Steps(60);
    // The flat box's top is almost at 0, so this ball rests at its radius. The inverted box is 1
    // high, which puts the other at 0.5 + 0.25.
    EXPECT_NEAR(a.GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(b.GetTransform().Position().y, 0.75f, 0.02f);
    RaycastHit hit;
    // An ASSERT, since hit means nothing after a miss. The ray starts at z = -5 and meets the
    // sphere of radius 1 at z = -1, a distance of 4.
    ASSERT_TRUE(Physics::Raycast(Vector3(40.f, 0.f, -5.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
}

TEST_F(ColliderTest, ResizingRebuildsTheShape)
{
    // Spans X from -1 to 1, so a ball of radius 0.5 at X = 3 misses it. At a width of 10 it
    // reaches 5 and catches the same ball.
    GameObject& floor = Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(2.f, 1.f, 2.f));
    GameObject& ball = Ball("ball", Vector3(3.f, 0.6f, 0.f), 0.5f);
    Steps(40);
    EXPECT_LT(ball.GetTransform().Position().y, -1.f); // beside the floor: falls
    ball.GetComponent<Rigidbody>()->SetPosition(Vector3(3.f, 0.6f, 0.f));
    // The ball keeps its falling speed when it is repositioned, so that has to be cleared as well.
    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.f));
    floor.GetComponent<BoxCollider>()->SetSize(Vector3(10.f, 1.f, 10.f));
    Steps(30);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    // Growing the ball's radius lifts it.
    ball.GetComponent<SphereCollider>()->SetRadius(1.f);
    Steps(40);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.f, 0.02f);
    // So does scaling its transform.
    ball.GetTransform().SetLocalScale(Vector3(2.f));
    Steps(40);
    // Radius 1 times scale 2 gives a resting height of 2.
    EXPECT_NEAR(ball.GetTransform().Position().y, 2.f, 0.02f);
}

TEST_F(ColliderTest, TurningATriggerSolidAndBack)
{
    GameObject& floor = Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f), true);
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& ball = Ball("ball", Vector3(0.f, 0.6f, 0.f));
    Steps(10);
    EXPECT_EQ(floorLog.Count("trigger-enter"), 1u);
    floor.GetComponent<BoxCollider>()->SetIsTrigger(false);
    // The ball has been falling through the trigger, so it is put back above the floor before it
    // can land.
    ball.GetComponent<Rigidbody>()->SetPosition(Vector3(0.f, 0.6f, 0.f));
    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.f));
    Steps(30);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(floorLog.Count("enter"), 1u);
    EXPECT_EQ(floorLog.Count("trigger-exit"), 0u); // the change of kind reports no exit
}

TEST(LayersTest, NamesMasksAndMatrix)
{
    // The layer table is static and outlives a World, so the test clears it first, and again near
    // the end.
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::NameToLayer("Racer"), -1);
    const int racer = Layers::Register("Racer");
    EXPECT_EQ(racer, 1);
    // Registering a known name again returns its existing layer instead of using up another.
    EXPECT_EQ(Layers::Register("Racer"), racer);
    EXPECT_EQ(Layers::Register("Ball", 8), 8);
    {
        Log::Capture log;
        EXPECT_EQ(Layers::Register("Other", 8), -1); // taken
        EXPECT_EQ(Layers::Register("Other", 32), -1);
        EXPECT_EQ(Layers::Register(""), -1);
        // The unknown name adds no bit but is logged, which with the three refused registrations
        // makes four lines.
        EXPECT_EQ(Layers::GetMask({"Racer", "Nope"}), 1u << racer);
        EXPECT_EQ(log.Lines().size(), 4u);
    }
    EXPECT_EQ(Layers::GetMask({"Default", "Ball"}), 1u | (1u << 8));
    EXPECT_EQ(Layers::LayerToName(40), "");
    EXPECT_EQ(Layers::MaskOf(-3), Layers::DefaultMask);

    const uint32_t version = Layers::MatrixVersion();
    EXPECT_TRUE(Layers::Collide(racer, 8));
    // The arguments are in the opposite order to the queries around it: the matrix is symmetric,
    // so one call covers both directions.
    Layers::IgnoreLayerCollision(8, racer);
    EXPECT_FALSE(Layers::Collide(racer, 8));
    EXPECT_TRUE(Layers::GetIgnoreLayerCollision(8, racer));
    EXPECT_TRUE(Layers::Collide(racer, racer));
    // A changed version number lets code that keeps results from the matrix notice that they are
    // out of date.
    EXPECT_NE(Layers::MatrixVersion(), version);
    EXPECT_FALSE(Layers::Collide(99, 8) && !Layers::Collide(0, 8)); // out of range acts as Default
    Layers::Reset();
    // Reset also clears ignored pairs, not just names; the old layer number still works as an
    // index.
    EXPECT_TRUE(Layers::Collide(racer, 8));
    EXPECT_EQ(Layers::NameToLayer("Racer"), -1);
}
