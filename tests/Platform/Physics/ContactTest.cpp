#include "PhysicsFixture.h"

#include "Platform/Core/Log.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
class ContactTest : public PhysicsFixture
{
};
} // namespace

TEST_F(ContactTest, BallLandingOnAFloorEntersStaysAndLeaves)
{
    GameObject& floor = Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
    floor.SetTag("ground");
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& ball = Ball("ball", Vector3(0.f, 2.f, 0.f), 0.5f, 2.f);
    ball.SetTag("ball_player");
    auto& ballLog = ball.AddComponent<ContactLog>();
    Steps(60);

    ASSERT_EQ(ballLog.Count("enter"), 1u);
    EXPECT_GT(ballLog.Count("stay"), 10u);
    EXPECT_EQ(ballLog.Count("exit"), 0u);
    const auto& enter = *ballLog.First("enter");
    EXPECT_EQ(enter.other, "floor");
    EXPECT_EQ(enter.tag, "ground");
    EXPECT_EQ(enter.otherBody, nullptr);
    ASSERT_FALSE(enter.contacts.empty());
    // The normal points from the floor to the ball; the point lies on the floor's top.
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(enter.contacts[0].point.y, 0.f, 0.05f);
    // The ball fell from 1.5 m above contact: the floor sees it coming down at ~sqrt(2 g h),
    // and the impulse the floor gave the ball is up, about mass × that speed.
    const float speed = std::sqrt(2.f * 9.81f * 1.5f);
    EXPECT_NEAR(enter.relativeVelocity.y, speed, 0.4f);
    // Bullet lets the ball close the last gap, so the first step's impulse is a little short.
    EXPECT_LT(enter.impulse.y, -0.75f * 2.f * speed); // the ball's view: what the floor got
    EXPECT_GT(enter.impulse.y, -1.05f * 2.f * speed);
    ASSERT_EQ(floorLog.Count("enter"), 1u);
    const auto& floorEnter = *floorLog.First("enter");
    EXPECT_EQ(floorEnter.other, "ball");
    EXPECT_EQ(floorEnter.tag, "ball_player");
    EXPECT_EQ(floorEnter.otherBody, ball.GetComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(floorEnter.impulse.y, -enter.impulse.y);
    EXPECT_NEAR(floorEnter.relativeVelocity.y, -speed, 0.4f);
    EXPECT_NEAR(floorEnter.contacts[0].normal.y, -1.f, 1e-3f);
    // A resting ball keeps a steady impulse of m g dt per step.
    EXPECT_NEAR(floorLog.entries.back().impulse.y, 2.f * 9.81f * 0.02f, 0.05f);

    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.f, 10.f, 0.f));
    Steps(5);
    EXPECT_EQ(ballLog.Count("exit"), 1u);
    EXPECT_EQ(floorLog.Count("exit"), 1u);
    EXPECT_TRUE(ballLog.entries.back().what == "exit");
    EXPECT_TRUE(ballLog.entries.back().contacts.empty());
}

TEST_F(ContactTest, BallThrownAtAWallReportsImpulseAgainstItsMotion)
{
    GameObject& wall = Box("wall", Vector3(0.f, 0.f, 5.f), Vector3(4.f, 4.f, 0.5f));
    auto& wallLog = wall.AddComponent<ContactLog>();
    GameObject& ball = Ball("ball", Vector3(0.f), 0.2f, 1.f);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(0.f, 0.f, 8.f));
    Steps(60);
    ASSERT_EQ(wallLog.Count("enter"), 1u);
    const auto& hit = *wallLog.First("enter");
    EXPECT_NEAR(hit.relativeVelocity.z, 8.f, 1e-3f);   // the wall sees the ball coming at 8 m/s
    EXPECT_LT(hit.impulse.z, -7.f);                    // it pushed the ball back
    EXPECT_NEAR(hit.contacts[0].normal.z, 1.f, 1e-3f); // from the ball towards the wall
    EXPECT_NEAR(hit.contacts[0].point.z, 4.75f, 0.05f);
    EXPECT_LT(body.Velocity().z, 0.1f); // stopped, no bounce
}

TEST_F(ContactTest, ThinWallStopsAFastBallOnlyWithContinuousDetection)
{
    struct Case
    {
        CollisionDetectionMode mode;
        bool stops;
    };
    for (const Case c : {Case{CollisionDetectionMode::Discrete, false},
                         Case{CollisionDetectionMode::ContinuousDynamic, true},
                         Case{CollisionDetectionMode::Continuous, true}})
    {
        World w(std::make_unique<VirtualClock>(0.02));
        w.AddSystem<PhysicsWorld>();
        GameObject& wall = GameObject::Create("wall");
        wall.GetTransform().SetPosition(Vector3(0.f, 0.f, 10.f));
        wall.AddComponent<BoxCollider>().SetSize(Vector3(4.f, 4.f, 0.05f));
        auto& wallLog = wall.AddComponent<ContactLog>();
        GameObject& ball = GameObject::Create("ball");
        ball.AddComponent<SphereCollider>().SetRadius(0.1f);
        Rigidbody& body = ball.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetCollisionDetectionMode(c.mode);
        body.SetVelocity(Vector3(0.f, 0.f, 150.f)); // 3 m per step, 60 times the wall
        for (int i = 0; i < 20; ++i)
            w.Tick();
        const float z = ball.GetTransform().Position().z;
        if (c.stops)
        {
            EXPECT_LT(z, 10.f) << static_cast<int>(c.mode);
            EXPECT_EQ(wallLog.Count("enter"), 1u) << static_cast<int>(c.mode);
        }
        else
        {
            EXPECT_GT(z, 20.f);
            EXPECT_EQ(wallLog.Count("enter"), 0u);
        }
    }
}

TEST_F(ContactTest, KinematicBodyMovedIntoATriggerReportsOneEntryWithItsTag)
{
    GameObject& gate = Box("finish", Vector3(0.f, 1.f, 10.f), Vector3(6.f, 2.f, 1.f), true);
    gate.SetTag("finish_line");
    auto& gateLog = gate.AddComponent<ContactLog>();
    GameObject& racer = GameObject::Create("racer");
    racer.SetTag("player");
    racer.GetTransform().SetPosition(Vector3(0.f, 1.f, 0.f));
    auto& capsule = racer.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    racer.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& racerLog = racer.AddComponent<ContactLog>();
    for (int i = 0; i < 100; ++i) // 8 m/s straight through the gate
    {
        racer.GetTransform().Translate(Vector3(0.f, 0.f, 0.16f));
        world.Tick();
    }
    EXPECT_EQ(gateLog.Count("trigger-enter"), 1u);
    EXPECT_EQ(gateLog.Count("trigger-exit"), 1u);
    EXPECT_EQ(gateLog.First("trigger-enter")->tag, "player");
    EXPECT_EQ(gateLog.First("trigger-enter")->other, "racer");
    EXPECT_EQ(racerLog.Count("trigger-enter"), 1u);
    EXPECT_EQ(racerLog.First("trigger-enter")->tag, "finish_line");
    // Triggers never give solid contacts.
    EXPECT_EQ(gateLog.Count("enter") + racerLog.Count("enter"), 0u);
    // It entered when the capsule reached the gate's near face at z = 9.5.
    const double enteredAt = gateLog.First("trigger-enter")->time;
    EXPECT_NEAR(enteredAt, (9.5 - 0.3) / 8.0, 0.05);
    // While inside, every step between the entry and the exit reports a stay.
    const double exitedAt = gateLog.First("trigger-exit")->time;
    EXPECT_GT(gateLog.Count("trigger-stay"), 3u);
    EXPECT_EQ(gateLog.Count("trigger-stay"), racerLog.Count("trigger-stay"));
    for (const auto& e : gateLog.entries)
        if (e.what == "trigger-stay")
        {
            EXPECT_GT(e.time, enteredAt);
            EXPECT_LT(e.time, exitedAt);
            EXPECT_EQ(e.tag, "player");
        }
}

TEST_F(ContactTest, PairsWithoutABodyOrWithoutADynamicBodyReportNothing)
{
    // Static against static, static trigger against static, kinematic against static and
    // against kinematic: none are reported.
    GameObject& a = Box("a", Vector3(0.f), Vector3(2.f));
    auto& aLog = a.AddComponent<ContactLog>();
    GameObject& zone = Box("zone", Vector3(0.5f, 0.f, 0.f), Vector3(2.f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& k1 = Box("k1", Vector3(0.f, 0.5f, 0.f), Vector3(1.f));
    k1.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& k2 = Box("k2", Vector3(0.f, 0.7f, 0.f), Vector3(1.f));
    k2.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& kinematicLog = k2.AddComponent<ContactLog>();
    Steps(5);
    EXPECT_EQ(aLog.Count("enter"), 0u);
    EXPECT_EQ(aLog.Count("trigger-enter"), 0u);
    // The kinematic bodies inside the zone do meet it as a trigger.
    EXPECT_EQ(zoneLog.Count("trigger-enter"), 2u);
    EXPECT_EQ(kinematicLog.Count("enter"), 0u);
    EXPECT_EQ(kinematicLog.Count("trigger-enter"), 1u);
}

TEST_F(ContactTest, ChildCollidersJoinTheNearestBodyAndBothObjectsHearTheContact)
{
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(20.f, 1.f, 20.f));
    GameObject& cart = GameObject::Create("cart");
    cart.GetTransform().SetPosition(Vector3(0.f, 3.f, 0.f));
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    auto& cartLog = cart.AddComponent<ContactLog>();
    GameObject& wheel = GameObject::Create("wheel", &cart.GetTransform());
    wheel.GetTransform().SetLocalPosition(Vector3(1.f, -1.f, 0.f));
    wheel.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& wheelLog = wheel.AddComponent<ContactLog>();
    GameObject& other = GameObject::Create("other wheel", &cart.GetTransform());
    other.GetTransform().SetLocalPosition(Vector3(-1.f, -1.f, 0.f));
    other.AddComponent<SphereCollider>().SetRadius(0.5f);
    Steps(80);
    EXPECT_EQ(wheel.GetComponent<Collider>()->AttachedRigidbody(), &body);
    // The body rests on its two wheels: its origin is 1.5 above the floor.
    EXPECT_NEAR(cart.GetTransform().Position().y, 1.5f, 0.05f);
    EXPECT_NEAR(wheel.GetTransform().Position().y, 0.5f, 0.05f);
    // One entry per wheel on the body's object, one on the wheel's own object.
    EXPECT_EQ(cartLog.Count("enter"), 2u);
    EXPECT_EQ(wheelLog.Count("enter"), 1u);
    EXPECT_EQ(wheelLog.First("enter")->other, "floor");
    EXPECT_EQ(physics.BodyCount(), 1u);
}

TEST_F(ContactTest, LayerMatrixKeepsIgnoredLayersApart)
{
    const int ghosts = Layers::Register("Ghosts");
    ASSERT_GT(ghosts, 0);
    Layers::IgnoreLayerCollision(ghosts, Layers::Default);
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
    GameObject& ghost = Ball("ghost", Vector3(0.f, 1.f, 0.f));
    ghost.SetLayer(ghosts);
    GameObject& solid = Ball("solid", Vector3(3.f, 1.f, 0.f));
    Steps(50);
    EXPECT_LT(ghost.GetTransform().Position().y, -1.f);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.05f);
    // Back to colliding: a ghost dropped again lands.
    Layers::IgnoreLayerCollision(ghosts, Layers::Default, false);
    ghost.GetComponent<Rigidbody>()->SetPosition(Vector3(0.f, 1.f, 0.f));
    ghost.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.f));
    Steps(50);
    EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5f, 0.05f);
    // Moving an object to an ignored layer at run time takes effect at the next step.
    Layers::IgnoreLayerCollision(ghosts, Layers::Default);
    solid.SetLayer(ghosts);
    Steps(50);
    EXPECT_LT(solid.GetTransform().Position().y, -1.f);
}

TEST_F(ContactTest, DestroyedBodyNoLongerCollides)
{
    GameObject& crate = Box("crate", Vector3(0.f, 0.5f, 0.f), Vector3(1.f));
    crate.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& ball = Ball("ball", Vector3(0.f, 3.f, 0.f), 0.5f);
    auto& ballLog = ball.AddComponent<ContactLog>();
    Steps(60);
    EXPECT_EQ(ballLog.Count("enter"), 1u);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.5f, 0.05f);
    world.Destroy(&crate);
    world.Tick(); // destroyed at the end of this frame
    EXPECT_EQ(physics.BodyCount(), 1u);
    Steps(30);
    EXPECT_LT(ball.GetTransform().Position().y, 0.f);
    EXPECT_EQ(ballLog.Count("enter"), 1u);
    EXPECT_EQ(ballLog.Count("exit"), 0u); // a removed collider leaves no exit behind
}

TEST_F(ContactTest, DeactivatingTakesCollidersOutAndReactivatingPutsThemBack)
{
    GameObject& floor = Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
    GameObject& ball = Ball("ball", Vector3(0.f, 0.6f, 0.f));
    Steps(20);
    floor.SetActive(false);
    EXPECT_EQ(physics.ColliderCount(), 1u);
    Steps(40);
    EXPECT_LT(ball.GetTransform().Position().y, -2.f);
    // A deactivated body stays where it was; active again, it falls on from there.
    ball.SetActive(false);
    const float y = ball.GetTransform().Position().y;
    Steps(10);
    EXPECT_EQ(ball.GetTransform().Position().y, y);
    floor.GetTransform().SetPosition(Vector3(0.f, y - 2.f, 0.f));
    floor.SetActive(true);
    ball.SetActive(true);
    Steps(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, y - 2.f + 1.f, 0.05f);
    // A disabled collider is out too.
    floor.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(40);
    EXPECT_LT(ball.GetTransform().Position().y, y - 2.f);
}

TEST_F(ContactTest, ReactionsMayDestroyOrDeactivateDuringTheDispatch)
{
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(20.f, 1.f, 20.f));
    std::vector<GameObject*> balls;
    for (int i = 0; i < 6; ++i)
    {
        GameObject& b = Ball("ball" + std::to_string(i), Vector3(static_cast<float>(i) * 2.f, 0.6f, 0.f));
        auto& log = b.AddComponent<ContactLog>();
        GameObject* self = &b;
        // Odd balls destroy themselves, even balls deactivate the next ball.
        log.onReaction = [this, self, i, &balls](const std::string& what, Collider&)
        {
            if (what != "enter")
                return;
            if (i % 2)
                world.Destroy(self);
            else if (static_cast<size_t>(i + 1) < balls.size())
                balls[static_cast<size_t>(i + 1)]->SetActive(false);
        };
        balls.push_back(&b);
    }
    Steps(10);
    for (size_t i = 0; i < balls.size(); i += 2)
        EXPECT_EQ(balls[i]->GetComponent<ContactLog>()->Count("enter"), 1u);
    EXPECT_EQ(physics.BodyCount(), 3u);
}

TEST_F(ContactTest, TriggerOnADynamicBodyMovesWithIt)
{
    GameObject& ball = Ball("ball", Vector3(0.f, 10.f, 0.f), 0.2f);
    GameObject& aura = GameObject::Create("aura", &ball.GetTransform());
    auto& sense = aura.AddComponent<SphereCollider>();
    sense.SetRadius(1.f);
    sense.SetIsTrigger(true);
    auto& ballLog = ball.AddComponent<ContactLog>();
    GameObject& post = Box("post", Vector3(0.f, 5.f, 0.f), Vector3(0.2f));
    auto& postLog = post.AddComponent<ContactLog>();
    Steps(70); // falls past the post: its aura meets it, the ball itself lands on it
    EXPECT_EQ(postLog.Count("trigger-enter"), 1u);
    EXPECT_EQ(postLog.First("trigger-enter")->other, "aura");
    EXPECT_EQ(ballLog.Count("trigger-enter"), 1u); // the body's object hears its trigger too
    EXPECT_EQ(ballLog.Count("enter"), 1u);
    EXPECT_EQ(sense.AttachedRigidbody(), ball.GetComponent<Rigidbody>());
}

TEST_F(ContactTest, TriggerOnABodyFollowsItsOwnObjectsLayer)
{
    const int ghosts = Layers::Register("Ghosts");
    ASSERT_GT(ghosts, 0);
    Layers::IgnoreLayerCollision(ghosts, Layers::Default);
    GameObject& racer = GameObject::Create("racer");
    racer.GetTransform().SetPosition(Vector3(0.f, 0.f, -5.f));
    racer.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& sensor = GameObject::Create("sensor", &racer.GetTransform());
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    sphere.SetIsTrigger(true);
    auto& postLog = Box("post", Vector3(0.f), Vector3(1.f)).AddComponent<ContactLog>();
    Steps(2);
    // Only the sensor's object changes layer, not the body's: the sensor passes unseen.
    sensor.SetLayer(ghosts);
    racer.GetTransform().SetPosition(Vector3(0.f));
    Steps(5);
    EXPECT_EQ(postLog.Count("trigger-enter"), 0u);
    racer.GetTransform().SetPosition(Vector3(0.f, 0.f, -5.f));
    Steps(5);
    sensor.SetLayer(Layers::Default);
    racer.GetTransform().SetPosition(Vector3(0.f));
    Steps(5);
    EXPECT_EQ(postLog.Count("trigger-enter"), 1u);
    EXPECT_EQ(postLog.First("trigger-enter")->other, "sensor");
}

TEST_F(ContactTest, SettingUpASceneLaterStillLandsEverythingAndDeterministically)
{
    // Two identical runs give identical positions.
    auto run = [](std::vector<Vector3>& out)
    {
        World w(std::make_unique<VirtualClock>(0.02));
        w.AddSystem<PhysicsWorld>();
        GameObject& floor = GameObject::Create("floor");
        floor.GetTransform().SetPosition(Vector3(0.f, -0.5f, 0.f));
        floor.AddComponent<BoxCollider>().SetSize(Vector3(20.f, 1.f, 20.f));
        std::vector<GameObject*> crates;
        for (int i = 0; i < 10; ++i)
        {
            GameObject& c = GameObject::Create("crate");
            c.GetTransform().SetPosition(
                Vector3(0.3f * static_cast<float>(i % 3), 0.5f + 1.1f * static_cast<float>(i), 0.f));
            c.GetTransform().SetEulerAngles(Vector3(0.f, 10.f * static_cast<float>(i), 0.f));
            c.AddComponent<BoxCollider>();
            c.AddComponent<Rigidbody>();
            crates.push_back(&c);
        }
        for (int i = 0; i < 150; ++i)
            w.Tick();
        for (GameObject* c : crates)
            out.push_back(c->GetTransform().Position());
    };
    std::vector<Vector3> a, b;
    run(a);
    run(b);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i], b[i]);
        EXPECT_GT(a[i].y, 0.f); // nothing fell through the floor
    }
}

TEST_F(ContactTest, DisabledComponentsStillHearContacts)
{
    // As in the usual engines, so that a reaction may enable its component.
    Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
    GameObject& ball = Ball("ball", Vector3(0.f, 0.6f, 0.f));
    auto& log = ball.AddComponent<ContactLog>();
    log.SetEnabled(false);
    Steps(10);
    EXPECT_EQ(log.Count("enter"), 1u);
}

TEST_F(ContactTest, TriggerMeetingsNeedABodyOnOneSide)
{
    struct Case
    {
        bool body;
        bool kinematic;
        size_t entries;
    };
    for (const Case c : {Case{false, false, 0u}, Case{true, true, 1u}, Case{true, false, 1u}})
    {
        World w(std::make_unique<VirtualClock>(0.02));
        w.AddSystem<PhysicsWorld>();
        GameObject& zone = GameObject::Create("zone");
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetSize(Vector3(4.f));
        box.SetIsTrigger(true);
        auto& log = zone.AddComponent<ContactLog>();
        GameObject& visitor = GameObject::Create("visitor");
        visitor.GetTransform().SetPosition(Vector3(0.f, 0.f, 1.f));
        visitor.AddComponent<SphereCollider>();
        if (c.body)
        {
            auto& body = visitor.AddComponent<Rigidbody>();
            body.SetIsKinematic(c.kinematic);
            body.SetUseGravity(false);
        }
        for (int i = 0; i < 5; ++i)
            w.Tick();
        EXPECT_EQ(log.Count("trigger-enter"), c.entries) << c.body << c.kinematic;
    }
}

TEST_F(ContactTest, BouncinessOnBothSidesMakesABallBounceBack)
{
    struct Case
    {
        float ball, floor;
        float minRebound, maxRebound; // highest point after the first contact, metres above the floor
    };
    // Bullet multiplies the two sides': 0.8 x 0.8 keeps at most 0.64 of the speed (0.41 of the
    // 1.5 m drop in height; the solver loses some more); one dead side stops the bounce.
    const Case cases[] = {{0.8f, 0.8f, 0.2f, 0.65f}, {0.8f, 0.f, 0.f, 0.05f}, {0.f, 0.f, 0.f, 0.05f}};
    for (const Case& c : cases)
    {
        World caseWorld(std::make_unique<VirtualClock>(0.02));
        caseWorld.AddSystem<PhysicsWorld>();
        GameObject& floor = Box("floor", Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f));
        floor.GetComponent<BoxCollider>()->SetBounciness(c.floor);
        GameObject& ball = Ball("ball", Vector3(0.f, 2.f, 0.f));
        ball.GetComponent<SphereCollider>()->SetBounciness(c.ball);
        auto& log = ball.AddComponent<ContactLog>();
        float highestAfterContact = 0.f;
        for (int i = 0; i < 150; ++i)
        {
            caseWorld.Tick();
            if (log.Count("enter") > 0)
                highestAfterContact = std::max(highestAfterContact, ball.GetTransform().Position().y - 0.5f);
        }
        EXPECT_GE(highestAfterContact, c.minRebound) << c.ball << " on " << c.floor;
        EXPECT_LE(highestAfterContact, c.maxRebound) << c.ball << " on " << c.floor;
        EXPECT_GT(ball.GetTransform().Position().y, 0.4f); // never through the floor
    }
}
