// Cost of a race-sized physics frame through our layer against the same work written directly
// on Bullet: about 300 static colliders (floors, obstacles, targets, trigger zones), 40 thrown
// balls, 2 kinematic racers, one 0.02 s step and 40 sphere sweeps per frame. The Ratio
// benchmark runs both in turn and reports layer time / Bullet time (aim: under 1.2).
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <memory>
#include <vector>

namespace
{
using Platform::Vector3;

// Seconds per frame on both sides: the interval of the layer's clock and the time step handed to
// Bullet.
constexpr float Step = 0.02f;
constexpr int Balls = 40;
constexpr int Sweeps = 40; // 20 segments of an aim arc per racer
// Racers go back to their start 5 m before this end, so they stay over the floor.
constexpr float TrackLength = 300.f;
constexpr float RacerSpeed = 8.f;
constexpr float BallRadius = 0.15f;
constexpr float SweepRadius = 0.1f;
const float TrackX[2] = {0.f, -2.4f};

// One static collider as plain data. Both races build their level from the same list, so the
// geometry they simulate is identical.
struct StaticBox
{
    int track;      // 0 or 1; -1 for the middle walls
    int obstacle;   // index of its obstacle on the track, -1 for a floor piece or middle wall
    Vector3 center; // world
    Vector3 size;
    bool trigger;
};

/// The level: 2 × 60 floor pieces, 2 × 20 obstacles of 4 colliders (two posts, a target, a
/// trigger zone), 20 middle walls.
std::vector<StaticBox> Level()
{
    // 120 floor pieces, 160 obstacle colliders (40 of them triggers) and 20 walls make 300 boxes.
    std::vector<StaticBox> boxes;
    for (int t = 0; t < 2; ++t)
    {
        // Pieces meet end to end: piece 0 covers z 0 to 5, piece 59 covers 295 to 300. The centre
        // at -0.15 with a height of 0.3 puts the top face at y = 0, where the racers' feet are.
        for (int i = 0; i < 60; ++i)
            boxes.push_back(
                {t, -1, Vector3(TrackX[t], -0.15f, 2.5f + 5.f * i), Vector3(2.f, 0.3f, 5.f), false});
        for (int o = 0; o < 20; ++o)
        {
            // Obstacles stand 14 m apart, those of the second track 3 m further on: the last ones
            // are at z 278 and 281.
            const float z = 12.f + 14.f * o + (t ? 3.f : 0.f);
            boxes.push_back({t, o, Vector3(TrackX[t] - 1.1f, 1.f, z), Vector3(0.2f, 2.f, 0.4f), false});
            boxes.push_back({t, o, Vector3(TrackX[t] + 1.1f, 1.f, z), Vector3(0.2f, 2.f, 0.4f), false});
            boxes.push_back({t, o, Vector3(TrackX[t], 2.2f, z), Vector3(0.8f, 0.8f, 0.1f), false});
            // The zone fills the gap between the posts and lies in front of them, from 2.5 m to
            // 0.5 m before the obstacle's z.
            boxes.push_back({t, o, Vector3(TrackX[t], 1.f, z - 1.5f), Vector3(2.f, 2.f, 2.f), true});
        }
    }
    for (int i = 0; i < 20; ++i)
        boxes.push_back({-1, -1, Vector3(-1.2f, 0.5f, 36.f + 13.f * i), Vector3(0.1f, 1.f, 3.f), false});
    return boxes;
}

/// Where ball `i` is thrown from and with what velocity, given the racer it belongs to.
void Throw(int i, const Vector3& racer, Vector3& from, Vector3& velocity)
{
    // The throw depends only on the ball's index and the racer's position, so both races throw
    // alike. Sideways speed runs from -1.9 (ball 0: spread -3, so -0.9 - 1) to 1.9 (ball 13:
    // spread 3, so 0.9 + 1), and upward speed from 4 to 4.8.
    const float spread = static_cast<float>(i % 7) - 3.f;
    from = racer + Vector3(0.f, 1.6f, 0.4f);
    velocity = Vector3(spread * 0.3f + (i % 2 ? 1.f : -1.f), 4.f + 0.2f * static_cast<float>(i % 5), 12.f);
}

/// The aim arc of a racer, sampled at 21 points.
Vector3 ArcPoint(const Vector3& racer, int k)
{
    // Point 0 is the throwing point and point 20 is at t = 1.2, which is 17.2 m ahead of the racer
    // and about 0.54 m above its feet (1.6 + 6 - 7.06).
    const float t = 0.06f * static_cast<float>(k);
    return racer + Vector3(0.f, 1.6f, 0.4f) + Vector3(0.3f * t, 5.f * t - 4.905f * t * t, 14.f * t);
}

// Racer 0 starts at z = 1 on the first track, racer 1 at z = 4 on the second.
Vector3 RacerStart(int r)
{
    return Vector3(TrackX[r], 0.f, 1.f + 3.f * static_cast<float>(r));
}

// ---- Through our layer -------------------------------------------------------------------

struct Racers : Platform::Component
{
    // Filled in by LayerRace before the first tick; FixedUpdate uses both without a null check.
    Platform::Transform* racers[2] = {nullptr, nullptr};
    void FixedUpdate() override
    {
        for (int r = 0; r < 2; ++r)
        {
            Vector3 p = racers[r]->Position() + Vector3(0.f, 0.f, RacerSpeed * Step);
            // At 0.16 m a step, racer 0 needs about 1838 steps from its start to reach this limit.
            if (p.z > TrackLength - 5.f)
                p = RacerStart(r);
            racers[r]->SetPosition(p);
        }
    }
};

struct Thrower : Platform::Component
{
    std::vector<Platform::Rigidbody*> balls;
    Platform::Transform* racers[2] = {nullptr, nullptr};
    int step = 0;
    void FixedUpdate() override
    {
        // Each ball is thrown again every 80 steps, two balls per step in turn.
        ++step;
        // The doubled index gives each ball its own step in the cycle of 80: ball 39 goes at step
        // 2, ball 38 at step 4, ball 0 at step 80. On odd steps the sum is odd, so no ball is
        // thrown.
        for (int i = 0; i < Balls; ++i)
            if ((step + i * 2) % 80 == 0)
            {
                Vector3 from, velocity;
                Throw(i, racers[i % 2]->Position(), from, velocity);
                balls[static_cast<size_t>(i)]->SetPosition(from);
                balls[static_cast<size_t>(i)]->SetVelocity(velocity);
            }
    }
};

// Sweeps both aim arcs once per frame, segment by segment. Leaving the loop at the first hit means
// the number of sweeps depends on what is met, up to 20 per racer.
struct Aimer : Platform::Component
{
    Platform::Transform* racers[2] = {nullptr, nullptr};
    int hits = 0;
    void Update() override
    {
        for (int r = 0; r < 2; ++r)
        {
            const Vector3 base = racers[r]->Position();
            for (int k = 1; k <= Sweeps / 2; ++k)
            {
                const Vector3 a = ArcPoint(base, k - 1), b = ArcPoint(base, k);
                Platform::RaycastHit hit;
                // The mask and the ignored triggers correspond to SweepFilter on the Bullet side;
                // changing one without the other makes the two races do different queries.
                if (Platform::Physics::SphereCast(a, SweepRadius, b - a, hit, glm::length(b - a),
                                                  Platform::Layers::DefaultMask,
                                                  Platform::QueryTriggerInteraction::Ignore))
                {
                    ++hits;
                    break;
                }
            }
        }
    }
};

class LayerRace
{
public:
    // With a frame as long as the physics step, one Tick of this race stands against one Frame of
    // BulletRace.
    LayerRace() : m_world(std::make_unique<Platform::VirtualClock>(Step))
    {
        using namespace Platform;
        m_world.AddSystem<PhysicsWorld>();
        GameObject& level = GameObject::Create("level");
        Transform* tracks[2] = {&GameObject::Create("PlayerTrack", &level.GetTransform()).GetTransform(),
                                &GameObject::Create("OpponentTrack", &level.GetTransform()).GetTransform()};
        // Filled in rising order, so StaticBox::obstacle can be used directly as the index below.
        std::vector<Transform*> obstacles[2];
        for (int t = 0; t < 2; ++t)
            for (int o = 0; o < 20; ++o)
            {
                GameObject& obstacle = GameObject::Create("obstacle", tracks[t]);
                obstacle.GetTransform().SetPosition(Vector3(TrackX[t], 0.f, 12.f + 14.f * o));
                obstacles[t].push_back(&obstacle.GetTransform());
            }
        for (const StaticBox& s : Level())
        {
            // Obstacle parts hang under their obstacle, floor pieces under their track, and middle
            // walls, whose track is -1, under the level. The obstacle test comes first because
            // obstacle parts have a valid track as well.
            Transform* parent = s.obstacle >= 0 ? obstacles[s.track][static_cast<size_t>(s.obstacle)]
                                                : (s.track >= 0 ? tracks[s.track] : &level.GetTransform());
            GameObject& o = GameObject::Create("Track", parent);
            // Set after parenting, since the centres in the list are world positions and not
            // offsets from the parent.
            o.GetTransform().SetPosition(s.center);
            auto& box = o.AddComponent<BoxCollider>();
            box.SetSize(s.size);
            box.SetIsTrigger(s.trigger);
        }
        GameObject& rules = GameObject::Create("rules");
        auto& racers = rules.AddComponent<Racers>();
        auto& thrower = rules.AddComponent<Thrower>();
        auto& aimer = rules.AddComponent<Aimer>();
        for (int r = 0; r < 2; ++r)
        {
            GameObject& racer = GameObject::Create(r ? "opponent" : "player");
            racer.GetTransform().SetPosition(RacerStart(r));
            auto& capsule = racer.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.35f);
            capsule.SetHeight(1.8f);
            capsule.SetCenter(Vector3(0.f, 0.9f, 0.f));
            racer.AddComponent<Rigidbody>().SetIsKinematic(true);
            // All three rule components share the same transforms, so throws and aim arcs start
            // from wherever Racers has moved them.
            racers.racers[r] = thrower.racers[r] = aimer.racers[r] = &racer.GetTransform();
        }
        for (int i = 0; i < Balls; ++i)
        {
            GameObject& ball = GameObject::Create("ball");
            Vector3 from, velocity;
            Throw(i, RacerStart(i % 2), from, velocity);
            // Each ball starts 5 cm further along the track than the one before, up to 1.95 m for
            // ball 39, so they do not all begin at one point. BulletRace adds the same offset.
            ball.GetTransform().SetPosition(from + Vector3(0.f, 0.f, 0.05f * static_cast<float>(i)));
            ball.AddComponent<SphereCollider>().SetRadius(BallRadius);
            auto& body = ball.AddComponent<Rigidbody>();
            body.SetMass(0.3f);
            body.SetVelocity(velocity);
            // Pushed in index order, because Thrower uses the position in this list as the ball
            // number for Throw.
            thrower.balls.push_back(&body);
        }
        m_aimer = &aimer;
    }
    void Frame() { m_world.Tick(); }
    int Hits() const { return m_aimer->hits; }

private:
    Platform::World m_world;
    // Points into m_world, which owns the component; it is valid as long as the world is.
    Aimer* m_aimer = nullptr;
};

// ---- Directly on Bullet ------------------------------------------------------------------

class BulletRace
{
public:
    BulletRace()
    {
        m_world.setGravity(btVector3(0.f, -9.81f, 0.f));
        // Bullet then refreshes bounding boxes of active objects only. The static boxes are put to
        // sleep below, so 300 unmoving boxes cost nothing here each step.
        m_world.setForceUpdateAllAabbs(false);
        m_world.getSolverInfo().m_linearSlop = 0.005f;
        for (const StaticBox& s : Level())
        {
            // Bullet's box shape takes half extents, whereas the list holds full sizes.
            const btVector3 half(s.size.x * 0.5f, s.size.y * 0.5f, s.size.z * 0.5f);
            auto shape = std::make_unique<btBoxShape>(half);
            // A quarter of the thinnest half extent, at most 0.04: a target 0.1 thick has a half
            // extent of 0.05 and gets 0.0125, a trigger zone with half extent 1 gets the full
            // 0.04.
            shape->setMargin(std::min(0.04f, 0.25f * std::min({half.x(), half.y(), half.z()})));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            // A trigger still produces contact manifolds, which Contacts() reads, but the solver
            // applies no push for them.
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                      (s.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
            object->setFriction(0.6f);
            btTransform pose;
            pose.setIdentity();
            pose.setOrigin(btVector3(s.center.x, s.center.y, s.center.z));
            object->setWorldTransform(pose);
            // Racers (kinematic) meet trigger zones, not solid statics; balls meet both.
            if (s.trigger)
                m_world.addCollisionObject(object.get(), btBroadphaseProxy::SensorTrigger,
                                           btBroadphaseProxy::DefaultFilter |
                                               btBroadphaseProxy::KinematicFilter);
            else
                m_world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::DefaultFilter);
            object->forceActivationState(ISLAND_SLEEPING);
            m_shapes.push_back(std::move(shape));
            m_objects.push_back(std::move(object));
        }
        // Bullet measures a capsule's height between the centres of its end spheres, so the total
        // of 1.8 loses two radii: 1.8 - 0.7 = 1.1.
        m_capsule = std::make_unique<btCapsuleShape>(0.35f, 1.8f - 0.7f);
        // The compound exists to lift the capsule by 0.9, half its height, so that the body's
        // origin lies at the racer's feet.
        m_racerShape = std::make_unique<btCompoundShape>(false, 1);
        btTransform offset;
        offset.setIdentity();
        offset.setOrigin(btVector3(0.f, 0.9f, 0.f));
        m_racerShape->addChildShape(offset, m_capsule.get());
        for (int r = 0; r < 2; ++r)
        {
            // Mass 0 makes Bullet flag the body as static, which is why that flag is cleared
            // before the kinematic one is set.
            btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, m_racerShape.get());
            info.m_startWorldTransform.setIdentity();
            const Vector3 p = RacerStart(r);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            m_racers[r] = std::make_unique<btRigidBody>(info);
            btRigidBody& body = *m_racers[r];
            body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
            m_world.addRigidBody(&body, btBroadphaseProxy::KinematicFilter,
                                 btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger);
            // A racer is moved by setting its transform, which does not wake it; kept active, its
            // bounding box goes on being refreshed.
            body.forceActivationState(DISABLE_DEACTIVATION);
        }
        m_ballShape = std::make_unique<btSphereShape>(BallRadius);
        btVector3 inertia;
        // Without a computed inertia the balls would have no rotational response and would never
        // start to spin.
        m_ballShape->calculateLocalInertia(0.3f, inertia);
        for (int i = 0; i < Balls; ++i)
        {
            btRigidBody::btRigidBodyConstructionInfo info(0.3f, nullptr, m_ballShape.get(), inertia);
            info.m_friction = 0.6f;
            Vector3 from, velocity;
            Throw(i, RacerStart(i % 2), from, velocity);
            from += Vector3(0.f, 0.f, 0.05f * static_cast<float>(i));
            info.m_startWorldTransform.setIdentity();
            info.m_startWorldTransform.setOrigin(btVector3(from.x, from.y, from.z));
            auto body = std::make_unique<btRigidBody>(info);
            // Bullet scales spin by (1 - damping)^dt each step. This value is solved so that one
            // step multiplies it by 1 / (1 + 0.05 * 0.02), about 0.999; linear motion is not
            // damped.
            body->setDamping(0.f, 1.f - std::pow(1.f / (1.f + 0.05f * Step), 1.f / Step));
            body->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
            m_world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            m_balls.push_back(std::move(body));
        }
        m_poses.resize(Balls);
    }
    // Everything is taken out of the world first. The bodies are declared after m_world and so are
    // destroyed before it, and the world's own destructor would otherwise reach objects already
    // gone.
    ~BulletRace()
    {
        for (auto& b : m_balls)
            m_world.removeRigidBody(b.get());
        for (auto& r : m_racers)
            m_world.removeRigidBody(r.get());
        for (auto& o : m_objects)
            m_world.removeCollisionObject(o.get());
    }

    // One frame in the layer's terms: move the racers, throw the balls that are due, step, limit
    // spin and copy poses, then compare contacts and sweep the arcs. The throws have to follow the
    // racers' move, as they start from the new positions.
    void Frame()
    {
        ++m_step;
        for (int r = 0; r < 2; ++r)
        {
            btTransform pose = m_racers[r]->getWorldTransform();
            btVector3 p = pose.getOrigin() + btVector3(0.f, 0.f, RacerSpeed * Step);
            if (p.z() > TrackLength - 5.f)
            {
                const Vector3 s = RacerStart(r);
                p = btVector3(s.x, s.y, s.z);
            }
            pose.setOrigin(p);
            m_racers[r]->setWorldTransform(pose);
        }
        // The same schedule as Thrower, with the counter also raised before the test, so a given
        // ball is thrown on the same step in both races.
        for (int i = 0; i < Balls; ++i)
            if ((m_step + i * 2) % 80 == 0)
            {
                Vector3 from, velocity;
                const btVector3 racer = m_racers[i % 2]->getWorldTransform().getOrigin();
                Throw(i, Vector3(racer.x(), racer.y(), racer.z()), from, velocity);
                btRigidBody& body = *m_balls[static_cast<size_t>(i)];
                btTransform pose = body.getWorldTransform();
                pose.setOrigin(btVector3(from.x, from.y, from.z));
                // Current and interpolation pose are set together so that they agree after the
                // jump. The spin is left as it was.
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
                body.setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
                // A ball that has come to rest may be asleep, and a sleeping body would ignore its
                // new velocity.
                body.activate(true);
            }
        // With 0 substeps allowed, Bullet advances by exactly the given time in a single step,
        // without accumulating or interpolating.
        m_world.stepSimulation(Step, 0, Step);
        for (size_t i = 0; i < m_balls.size(); ++i)
        {
            // The same spin limit as the layer's bodies (7 rad/s), so both simulate alike.
            btRigidBody& ball = *m_balls[i];
            const btVector3 w = ball.getAngularVelocity();
            // Comparing squares (49 = 7 * 7) saves the root for slower balls. A spin of 14 is
            // scaled by 0.5 and keeps its axis.
            if (w.length2() > 49.f)
                ball.setAngularVelocity(w * (7.f / w.length()));
            m_poses[i] = ball.getWorldTransform();
        }
        Contacts();
        Aim();
    }
    int Hits() const { return m_hits; }

private:
    /// Which pairs touch now, against the last step: the entries and exits a game would hear.
    void Contacts()
    {
        m_now.clear();
        const int n = m_dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i)
        {
            const btPersistentManifold* m = m_dispatcher.getManifoldByIndexInternal(i);
            btVector3 impulse(0.f, 0.f, 0.f);
            bool touching = false;
            for (int k = 0; k < m->getNumContacts(); ++k)
            {
                const btManifoldPoint& p = m->getContactPoint(k);
                // A manifold can hold points that are slightly apart, or no points. Gaps up to 2
                // cm count as touching, and overlap, whose distance is negative, always does.
                if (p.getDistance() > 0.02f)
                    continue;
                touching = true;
                impulse += p.m_normalWorldOnB * p.m_appliedImpulse;
            }
            if (!touching)
                continue;
            // Ordering the two addresses gives a pair the same key whichever body Bullet lists
            // first.
            const auto a = reinterpret_cast<uintptr_t>(m->getBody0()),
                       b = reinterpret_cast<uintptr_t>(m->getBody1());
            m_now.push_back({std::min(a, b), std::max(a, b), impulse});
        }
        // The merge below needs both lists sorted; m_before was sorted when it was the current
        // list.
        std::sort(m_now.begin(), m_now.end());
        size_t i = 0, j = 0;
        while (i < m_now.size() || j < m_before.size())
        {
            // Walks both lists in step. With A and B before and B and C now, A counts as an exit,
            // B as unchanged and C as an entry. The end checks come first so that neither list is
            // read past its end.
            if (j == m_before.size() || (i < m_now.size() && m_now[i] < m_before[j]))
                ++m_entries, ++i;
            else if (i == m_now.size() || m_before[j] < m_now[i])
                ++m_exits, ++j;
            else
                ++i, ++j;
        }
        // The current pairs become the ones to compare with next time, and the old buffer is
        // cleared and reused without a new allocation.
        m_before.swap(m_now);
    }

    /// The layer's sweep filtering: triggers are skipped, and so is what the sphere already
    /// overlaps where it starts (the racer's own capsule at the first segment).
    struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback
    {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;
        // The cast holds because each proxy in this world belongs to a collision object added
        // above. The base class then applies its group and mask test.
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            return static_cast<btCollisionObject*>(proxy->m_clientObject)->hasContactResponse() &&
                   ClosestConvexResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override
        {
            // Returning the closest fraction unchanged drops this hit and lets the sweep go on
            // looking along its full remaining length.
            if (result.m_hitFraction <= 0.f)
                return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
    };

    void Aim()
    {
        btSphereShape sphere(SweepRadius);
        for (int r = 0; r < 2; ++r)
        {
            // Read after the step, so the arc starts from the racer's position in this frame.
            const btVector3 o = m_racers[r]->getWorldTransform().getOrigin();
            const Vector3 base(o.x(), o.y(), o.z());
            for (int k = 1; k <= Sweeps / 2; ++k)
            {
                const Vector3 a = ArcPoint(base, k - 1), b = ArcPoint(base, k);
                btTransform from, to;
                from.setIdentity();
                to.setIdentity();
                from.setOrigin(btVector3(a.x, a.y, a.z));
                to.setOrigin(btVector3(b.x, b.y, b.z));
                // Needs to be new for each segment, since it keeps the closest hit found; a reused
                // one would carry an earlier result over.
                SweepFilter cb(from.getOrigin(), to.getOrigin());
                m_world.convexSweepTest(&sphere, from, to, cb, 0.f);
                if (cb.hasHit())
                {
                    ++m_hits;
                    break;
                }
            }
        }
    }

    struct PairKey
    {
        uintptr_t a, b;
        btVector3 impulse;
        // The impulse is left out of the order, so a pair pressed harder than last step still
        // counts as the same pair.
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    };

    // Declaration order matters here: m_world keeps pointers to the four objects before it, so
    // they must be built earlier and destroyed later.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    // Declared before the objects that point to them, so the shapes outlive their users during
    // destruction.
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
    std::unique_ptr<btCapsuleShape> m_capsule;
    std::unique_ptr<btCompoundShape> m_racerShape;
    std::unique_ptr<btRigidBody> m_racers[2];
    std::unique_ptr<btSphereShape> m_ballShape;
    std::vector<std::unique_ptr<btRigidBody>> m_balls;
    std::vector<btTransform> m_poses;
    std::vector<PairKey> m_now, m_before;
    int m_step = 0;
    int m_hits = 0;
    int m_entries = 0, m_exits = 0;
};

// At 80 steps a cycle, 200 frames throw every ball at least twice.
constexpr int Warmup = 200; // let the first throws land and the broadphase settle

// Sweep hits per frame (each racer's arc stops at its first hit, so at most 2), over the
// measured frames: both sides must do the same queries with the same filtering for their times
// to compare (the ratio run shows both over the same frames).
template <class Race> void BM_RaceFrame(benchmark::State& state)
{
    Race race;
    for (int i = 0; i < Warmup; ++i)
        race.Frame();
    // Hits from the warm-up are subtracted, leaving only those of the timed frames.
    const int before = race.Hits();
    for (auto _ : state)
        race.Frame();
    state.counters["sweep_hits"] =
        benchmark::Counter(static_cast<double>(race.Hits() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaceFrame<LayerRace>)->Name("RaceFrame/Layer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaceFrame<BulletRace>)->Name("RaceFrame/Bullet")->Unit(benchmark::kMicrosecond);

// Both in turn, in blocks of frames, so that drift in the machine's speed hits both alike.
void BM_RaceFrameRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    LayerRace layer;
    BulletRace bullet;
    for (int i = 0; i < Warmup; ++i)
    {
        layer.Frame();
        bullet.Frame();
    }
    // Each iteration times 50 layer frames followed by 50 Bullet frames.
    constexpr int Block = 50;
    const int layerHits = layer.Hits(), bulletHits = bullet.Hits();
    double layerSeconds = 0.0, bulletSeconds = 0.0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        for (int i = 0; i < Block; ++i)
            layer.Frame();
        // A single reading ends the layer's block and starts Bullet's, so no time falls between
        // the two.
        const auto t1 = Clock::now();
        for (int i = 0; i < Block; ++i)
            bullet.Frame();
        const auto t2 = Clock::now();
        layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Manual timing takes this value, the sum of both blocks, so the time reported per
        // iteration covers 100 frames and is not the cost of one side.
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    // Frames per side, not the total of both: 10 iterations give 500.
    const double frames = static_cast<double>(state.iterations()) * Block;
    state.counters["layer_us"] = layerSeconds / frames * 1e6;
    state.counters["bullet_us"] = bulletSeconds / frames * 1e6;
    // Taken from the summed times, so a single slow block weighs only by its length: 1.1 s against
    // 1.0 s gives 1.1.
    state.counters["ratio"] = layerSeconds / bulletSeconds;
    // Over the same frames, so any difference is one of the work done, not of the frame count.
    state.counters["layer_hits"] = (layer.Hits() - layerHits) / frames;
    state.counters["bullet_hits"] = (bullet.Hits() - bulletHits) / frames;
}
BENCHMARK(BM_RaceFrameRatio)
    ->Name("RaceFrame/Ratio")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
} // namespace

BENCHMARK_MAIN();
