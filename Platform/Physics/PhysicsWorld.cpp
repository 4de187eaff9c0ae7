#include "Platform/Physics/PhysicsWorld.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ColliderRecord.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SpringJoint.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <glm/common.hpp>

namespace Platform
{
namespace
{
constexpr float DefaultFriction = 0.6f;
// Manifold points within Bullet's contact breaking distance count as touching; closer than
// that and a resting contact would flicker between steps.
constexpr float TouchDistance = 0.02f;
constexpr float LinearSlop = 0.005f;
// Fraction of the inscribed radius used for the swept sphere, so it stays inside the shape.
constexpr float SweptSphereFraction = 0.9f;
constexpr size_t NoSlot = static_cast<size_t>(-1);
// How far ahead the per-step loops ask for memory they will read.
constexpr size_t PrefetchAhead = 8;
constexpr size_t BodyPrefetchAhead = 3;

void Prefetch(const void* object, size_t size)
{
#if defined(__GNUC__) || defined(__clang__)
    const char* p = static_cast<const char*>(object);
    for (size_t offset = 0; offset < size; offset += 64)
        __builtin_prefetch(p + offset);
#else
    (void)object;
    (void)size;
#endif
}

btVector3 ToBt(const Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}
Vector3 ToGlm(const btVector3& v)
{
    return Vector3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(const Quaternion& q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion ToGlm(const btQuaternion& q)
{
    Quaternion r;
    r.x = q.x();
    r.y = q.y();
    r.z = q.z();
    r.w = q.w();
    return r;
}
btTransform Pose(const Vector3& position, const Quaternion& rotation)
{
    return btTransform(ToBt(rotation), ToBt(position));
}

/// A transform's world pose with a local offset (the collider's centre) applied.
btTransform PoseOf(const Transform& t, const Vector3& center)
{
    return Pose(center == Vector3(0.f) ? t.Position() : t.TransformPoint(center), t.Rotation());
}

/// Pose of a collider (centre included) relative to its body's transform.
btTransform RelativePose(const Transform& body, const Transform& collider, const Vector3& center)
{
    const Quaternion inverse = glm::inverse(body.Rotation());
    const Vector3 offset = inverse * (collider.TransformPoint(center) - body.Position());
    return Pose(offset, glm::normalize(inverse * collider.Rotation()));
}

PhysicsOwner* OwnerOf(const btCollisionObject* object)
{
    return object ? static_cast<PhysicsOwner*>(object->getUserPointer()) : nullptr;
}

bool Meet(const PhysicsOwner& a, const PhysicsOwner& b)
{
    if (!a.meets || !b.meets)
        return false;
    if (a.body && a.body == b.body)
        return false; // parts of one body
    if (!a.hasBody && !b.hasBody)
        return false;
    if (!Layers::Collide(a.layer, b.layer))
        return false;
    if (a.trigger || b.trigger)
        return true;
    return a.dynamic || b.dynamic;
}

// What the pair filter needs is packed into each proxy's filter group, so that it reads no
// other memory; the masks stay all-ones so Bullet's own group tests (its continuous sweeps)
// pass and leave the decision to the filter.
constexpr int GroupLayerBits = 31;
constexpr int GroupHasBody = 1 << 5;
constexpr int GroupDynamic = 1 << 6;
constexpr int GroupTrigger = 1 << 7;
constexpr int GroupMeets = 1 << 8;
constexpr int GroupOurs = 1 << 9;

int FilterGroup(const PhysicsOwner& o)
{
    return GroupOurs | (o.layer & GroupLayerBits) | (o.hasBody ? GroupHasBody : 0) |
           (o.dynamic ? GroupDynamic : 0) | (o.trigger ? GroupTrigger : 0) | (o.meets ? GroupMeets : 0);
}

struct PairFilter final : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override
    {
        const int g0 = p0->m_collisionFilterGroup, g1 = p1->m_collisionFilterGroup;
        if (!(g0 & GroupOurs) || !(g1 & GroupOurs))
            return (g0 & p1->m_collisionFilterMask) && (g1 & p0->m_collisionFilterMask);
        if (!(g0 & g1 & GroupMeets) || !((g0 | g1) & GroupHasBody))
            return false;
        if (!Layers::Collide(g0 & GroupLayerBits, g1 & GroupLayerBits))
            return false;
        if ((g0 | g1) & GroupTrigger)
        {
            if (!(g0 & g1 & GroupHasBody))
                return true;
            // Rare: a trigger on a body against a body; not against its own.
            const PhysicsOwner* a = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
            const PhysicsOwner* b = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
            return a && b && Meet(*a, *b);
        }
        return ((g0 | g1) & GroupDynamic) != 0;
    }
};

ColliderRecord* ColliderOf(const PhysicsOwner& owner, int childIndex)
{
    if (owner.collider)
        return owner.collider;
    if (owner.body && childIndex >= 0 && static_cast<size_t>(childIndex) < owner.body->solids.size())
        return owner.body->solids[static_cast<size_t>(childIndex)];
    return nullptr;
}

/// Bullet scales velocity by (1 - d)^dt each step; drag as game engines define it by
/// 1 / (1 + drag × dt). The d that matches at the fixed step.
float BulletDamping(float drag)
{
    const float dt = TimeState::FixedStep;
    if (!(drag > 0.f))
        return 0.f;
    return std::clamp(1.f - std::pow(1.f / (1.f + drag * dt), 1.f / dt), 0.f, 1.f);
}

/// Whether a query accepts a collider: its layer is in the mask, and triggers are wanted.
bool Accepts(const ColliderRecord& r, LayerMask mask, QueryTriggerInteraction triggers)
{
    if (triggers == QueryTriggerInteraction::Ignore && r.trigger)
        return false;
    return (mask & Layers::MaskOf(r.object->Layer())) != 0;
}

/// Fast rejection of whole Bullet objects made of one collider.
bool ObjectMayMatch(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggerInteraction triggers)
{
    const PhysicsOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!owner)
        return false;
    if (!owner->meets && !owner->collider)
        return false;
    if (owner->collider)
        return Accepts(*owner->collider, mask, triggers);
    return true; // a compound body: decided per child
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback
{
    RayCallback(const btVector3& from, const btVector3& to, LayerMask m, QueryTriggerInteraction t)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ObjectMayMatch(proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const PhysicsOwner* owner = OwnerOf(result.m_collisionObject);
        ColliderRecord* r =
            owner
                ? ColliderOf(*owner, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1)
                : nullptr;
        if (!r || !Accepts(*r, mask, triggers))
            return m_closestHitFraction;
        hit = r;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    LayerMask mask;
    QueryTriggerInteraction triggers;
    ColliderRecord* hit = nullptr;
};

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback
{
    SweepCallback(const btVector3& from, const btVector3& to, LayerMask m, QueryTriggerInteraction t)
        : ClosestConvexResultCallback(from, to), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ObjectMayMatch(proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        // A hit at the very start means the sphere already overlaps that collider.
        if (result.m_hitFraction <= 0.f)
            return m_closestHitFraction;
        const PhysicsOwner* owner = OwnerOf(result.m_hitCollisionObject);
        ColliderRecord* r =
            owner
                ? ColliderOf(*owner, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1)
                : nullptr;
        if (!r || !Accepts(*r, mask, triggers))
            return m_closestHitFraction;
        hit = r;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    LayerMask mask;
    QueryTriggerInteraction triggers;
    ColliderRecord* hit = nullptr;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback
{
    OverlapCallback(const btCollisionObject& q, std::vector<Collider*>& out, uint32_t s, LayerMask m,
                    QueryTriggerInteraction t)
        : query(q), results(out), stamp(s), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ObjectMayMatch(proxy, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override
    {
        if (point.getDistance() > 0.f)
            return 0.f;
        const bool firstIsQuery = w0->getCollisionObject() == &query;
        const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
        const PhysicsOwner* owner = OwnerOf(other->getCollisionObject());
        ColliderRecord* r = owner ? ColliderOf(*owner, firstIsQuery ? index1 : index0) : nullptr;
        if (!r || r->queryStamp == stamp || !Accepts(*r, mask, triggers))
            return 0.f;
        r->queryStamp = stamp;
        results.push_back(r->collider);
        ++found;
        return 0.f;
    }
    const btCollisionObject& query;
    std::vector<Collider*>& results;
    uint32_t stamp;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    size_t found = 0;
};

struct WakeCallback final : btBroadphaseAabbCallback
{
    bool process(const btBroadphaseProxy* proxy) override
    {
        if (btRigidBody* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)))
            if (!body->isStaticOrKinematicObject())
                body->activate();
        return true;
    }
};
} // namespace

struct PhysicsWorld::Impl
{
    explicit Impl(PhysicsWorld& owner) : self(&owner)
    {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Static objects sleep; the ones that move get their box updated by hand.
        world.setForceUpdateAllAabbs(false);
        // Resting contacts keep a few millimetres of overlap: at exactly zero the boxes of a
        // compound body's parts only just touch and Bullet drops their contact every so often.
        world.getSolverInfo().m_linearSlop = LinearSlop;
        matrixVersion = Layers::MatrixVersion();
    }

    PhysicsWorld* self;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    TransformWatch watch;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<SpringJoint*> joints;
    // Static colliders in the world, packed for the per-step look at their transforms.
    struct StaticEntry
    {
        ColliderRecord* record;
        GameObject* object;
        const Transform* transform;
        TransformWatch::Id watch;
        int layer;
    };
    std::vector<StaticEntry> statics;
    std::vector<ColliderRecord*> rebuild;
    std::vector<BodyRecord*> dirtyBodies;
    std::vector<ColliderRecord*> dirtyColliders;
    std::vector<ColliderRecord*> rehome;
    uint32_t nextId = 1;
    uint32_t matrixVersion = 0;
    uint32_t queryStamp = 0;
    bool adopted = false;

    // Contacts, by pair of colliders (the first is the one with the lower id).
    struct Pair
    {
        uint64_t key = 0;
        Handle<Collider> first, second;
        uint32_t firstId = 0, secondId = 0;
        bool trigger = false;
        size_t begin = 0, end = 0;     // contact points, in `contacts`
        Vector3 impulse{0.f};          // on the first
        Vector3 relativeVelocity{0.f}; // second's minus first's
    };
    enum class Phase
    {
        Enter,
        Stay,
        Exit
    };
    std::vector<ContactPoint> contacts; // this step's, normals towards each pair's first
    // `pairs` is the set touching at the last step; a pair of a removed collider stays in it
    // with zero ids until the next step. `ended` holds the set before, for the exits.
    std::vector<Pair> pairs, ended;
    std::vector<uint32_t> enters, stays, exits; // indices: into `pairs`, and into `ended` for exits
    Collision scratch;

    // ---- Bullet objects -------------------------------------------------------------------

    void RemoveOwnObject(ColliderRecord& r)
    {
        if (r.own && r.inWorld)
            world.removeCollisionObject(r.own.get());
        r.inWorld = false;
        if (r.staticSlot != NoSlot)
        {
            const size_t slot = r.staticSlot;
            if (slot + 1 != statics.size())
            {
                statics[slot] = statics.back();
                statics[slot].record->staticSlot = slot;
            }
            statics.pop_back();
            r.staticSlot = NoSlot;
        }
    }

    void RemoveBodyFromWorld(BodyRecord& b)
    {
        if (b.body && b.inWorld)
            world.removeRigidBody(b.body.get());
        b.inWorld = false;
        for (ColliderRecord* r : b.colliders)
            RemoveOwnObject(*r);
    }

    void Add(btCollisionObject& object)
    {
        const PhysicsOwner& owner = *OwnerOf(&object);
        const int group = FilterGroup(owner);
        if (btRigidBody* body = btRigidBody::upcast(&object))
        {
            world.addRigidBody(body, group, -1);
            return;
        }
        world.addCollisionObject(&object, group, -1);
        // Static colliders sleep (nothing integrates them; a move updates their box by hand);
        // triggers riding a body stay awake to follow it.
        object.forceActivationState(owner.hasBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }

    /// Out and in again, so that its pairs are filtered anew.
    void Readd(btCollisionObject& object)
    {
        if (btRigidBody* body = btRigidBody::upcast(&object))
            world.removeRigidBody(body);
        else
            world.removeCollisionObject(&object);
        Add(object);
    }

    void MarkBody(BodyRecord& b)
    {
        RemoveBodyFromWorld(b);
        if (!b.dirty)
        {
            b.dirty = true;
            dirtyBodies.push_back(&b);
        }
    }

    void MarkCollider(ColliderRecord& r)
    {
        RemoveOwnObject(r);
        if (!r.dirty)
        {
            r.dirty = true;
            dirtyColliders.push_back(&r);
        }
    }

    void Wake(const btCollisionObject& object)
    {
        btVector3 lo, hi;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
        WakeCallback wake;
        broadphase.aabbTest(lo, hi, wake);
    }

    void EnsureShape(ColliderRecord& r, const Vector3& scale)
    {
        if (r.shape && scale == r.shapeScale)
            return;
        r.shape = r.collider->CreateShape(scale);
        r.shapeScale = scale;
        r.innerRadius = r.collider->InnerRadius(scale);
    }

    void ApplySettings(BodyRecord& b)
    {
        const Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        body.setDamping(BulletDamping(rb.m_drag), BulletDamping(rb.m_angularDrag));
        int flags = body.getFlags();
        flags = rb.m_useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
        body.setFlags(flags);
        body.setGravity(rb.m_useGravity ? world.getGravity() : btVector3(0.f, 0.f, 0.f));
        if (rb.m_detection != CollisionDetectionMode::Discrete && !b.kinematic && b.innerRadius > 0.f)
        {
            body.setCcdMotionThreshold(b.innerRadius);
            body.setCcdSweptSphereRadius(b.innerRadius * SweptSphereFraction);
        }
        else
        {
            body.setCcdMotionThreshold(0.f);
            body.setCcdSweptSphereRadius(0.f);
        }
        if (!b.kinematic)
            body.activate(true);
    }

    void BuildAttachedTrigger(BodyRecord& b, ColliderRecord& r, const btTransform& bodyPose)
    {
        if (!r.own)
            r.own = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *r.own;
        o.setCollisionShape(r.shape.get());
        o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        r.owner = PhysicsOwner{};
        r.owner.body = &b;
        r.owner.collider = &r;
        r.owner.layer = Layers::Clamp(r.collider->GetGameObject().Layer());
        r.owner.hasBody = true;
        r.owner.dynamic = !b.kinematic;
        r.owner.trigger = true;
        o.setUserPointer(&r.owner);
        o.setWorldTransform(bodyPose * r.local);
        Add(o);
        r.inWorld = true;
    }

    void BuildBody(BodyRecord& b)
    {
        Rigidbody& rb = *b.rigidbody;
        Transform& t = rb.GetTransform();
        RemoveBodyFromWorld(b);
        const bool fresh = !b.body;
        // The transform has the body's last pose, or where the game moved it since.
        const btTransform pose = Pose(t.Position(), t.Rotation());
        Rebase(b);
        b.scale = glm::abs(t.LossyScale());

        b.solids.clear();
        b.innerRadius = 0.f;
        for (ColliderRecord* r : b.colliders)
        {
            Collider& c = *r->collider;
            Transform& ct = c.GetTransform();
            r->onBodyObject = &ct == &t;
            EnsureShape(*r, glm::abs(ct.LossyScale()));
            r->local = RelativePose(t, ct, c.Center());
            r->childIndex = -1;
            if (!r->trigger)
            {
                b.innerRadius = b.solids.empty() ? r->innerRadius : std::min(b.innerRadius, r->innerRadius);
                b.solids.push_back(r);
            }
        }

        const bool kinematic = rb.m_isKinematic;
        b.kinematic = kinematic;
        b.owner = PhysicsOwner{};
        b.owner.body = &b;
        b.owner.layer = Layers::Clamp(rb.GetGameObject().Layer());
        b.owner.hasBody = true;
        b.owner.dynamic = !kinematic;

        // The old compound goes only once the body holds its new shape.
        std::unique_ptr<btCompoundShape> oldCompound = std::move(b.compound);
        btCollisionShape* shape = nullptr;
        if (b.solids.size() == 1 && b.solids[0]->onBodyObject &&
            b.solids[0]->collider->Center() == Vector3(0.f))
        {
            shape = b.solids[0]->shape.get();
            b.owner.collider = b.solids[0];
        }
        else if (b.solids.empty())
        {
            if (!b.empty)
                b.empty = std::make_unique<btEmptyShape>();
            shape = b.empty.get();
            b.owner.meets = false;
            if (!b.emptyLogged)
            {
                Log::Warning("Rigidbody on " + rb.GetGameObject().Name() +
                             " has no collider; it touches nothing");
                b.emptyLogged = true;
            }
        }
        else
        {
            b.compound =
                std::make_unique<btCompoundShape>(b.solids.size() > 4, static_cast<int>(b.solids.size()));
            for (size_t i = 0; i < b.solids.size(); ++i)
            {
                b.compound->addChildShape(b.solids[i]->local, b.solids[i]->shape.get());
                b.solids[i]->childIndex = static_cast<int>(i);
            }
            shape = b.compound.get();
        }

        const float mass = kinematic ? 0.f : rb.m_mass;
        btVector3 inertia(0.f, 0.f, 0.f);
        if (!kinematic)
        {
            if (b.solids.empty())
                inertia = btVector3(1.f, 1.f, 1.f) * (0.1f * mass); // a solid ball of radius 0.5
            else
                shape->calculateLocalInertia(mass, inertia);
        }
        if (fresh)
        {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            info.m_startWorldTransform = pose;
            info.m_friction = DefaultFriction;
            info.m_restitution = 0.f;
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setLinearVelocity(ToBt(rb.m_velocity));
            b.body->setAngularVelocity(ToBt(rb.m_angularVelocity));
        }
        else
        {
            b.body->setCollisionShape(shape);
            b.body->setMassProps(mass, inertia);
        }
        oldCompound.reset();
        btRigidBody& body = *b.body;
        body.setUserPointer(&b.owner);
        int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic)
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.updateInertiaTensor();
        if (kinematic)
        {
            body.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
            body.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
        }
        Add(body);
        body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0.f);
        ApplySettings(b);
        b.inWorld = true;
        b.dirty = false;
        for (ColliderRecord* r : b.colliders)
            if (r->trigger)
                BuildAttachedTrigger(b, *r, pose);
    }

    void BuildStatic(ColliderRecord& r)
    {
        Collider& c = *r.collider;
        Transform& t = c.GetTransform();
        RemoveOwnObject(r);
        EnsureShape(r, glm::abs(t.LossyScale()));
        if (!r.own)
            r.own = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *r.own;
        o.setCollisionShape(r.shape.get());
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (r.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o.setFriction(DefaultFriction);
        o.setRestitution(0.f);
        r.owner = PhysicsOwner{};
        r.owner.collider = &r;
        r.owner.layer = Layers::Clamp(c.GetGameObject().Layer());
        r.owner.trigger = r.trigger;
        o.setUserPointer(&r.owner);
        o.setWorldTransform(PoseOf(t, c.Center()));
        Add(o);
        r.inWorld = true;
        r.staticSlot = statics.size();
        statics.push_back({&r, r.object, r.transform, r.watch, r.owner.layer});
        Wake(o);
    }

    /// Takes the body transform's placement and parent as they are now.
    void Rebase(BodyRecord& b)
    {
        const Transform& t = *b.transform;
        if (t.Parent() != b.parent || (b.parent && b.parentWatch == TransformWatch::None))
        {
            watch.Unwatch(b.parentWatch);
            b.parent = t.Parent();
            b.parentWatch = b.parent ? watch.Watch(*b.parent) : TransformWatch::None;
        }
        b.localPosition = t.LocalPosition();
        b.localRotation = t.LocalRotation();
        b.localScale = t.LocalScale();
    }

    /// Whether the game moved the body's transform (or one of its parents) since we last looked.
    bool BodyMoved(BodyRecord& b)
    {
        const Transform& t = *b.transform;
        const bool parentMoved = b.parentWatch != TransformWatch::None && watch.Moved(b.parentWatch);
        if (!parentMoved && t.Parent() == b.parent && t.LocalPosition() == b.localPosition &&
            t.LocalRotation() == b.localRotation && t.LocalScale() == b.localScale)
            return false;
        Rebase(b);
        return true;
    }

    void Teleport(BodyRecord& b, const btTransform& pose)
    {
        btRigidBody& body = *b.body;
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        if (!b.kinematic)
            body.activate(true);
        if (b.inWorld)
            world.updateSingleAabb(&body);
        FollowBody(b);
    }

    void FollowBody(BodyRecord& b)
    {
        const btTransform& pose = b.body->getWorldTransform();
        for (ColliderRecord* r : b.colliders)
            if (r->trigger && r->inWorld)
            {
                r->own->setWorldTransform(pose * r->local);
                world.updateSingleAabb(r->own.get());
            }
    }

    void Flush()
    {
        if (matrixVersion != Layers::MatrixVersion())
        {
            matrixVersion = Layers::MatrixVersion();
            for (auto& b : bodies)
                if (b->inWorld)
                    Readd(*b->body);
            for (auto& r : colliders)
                if (r->inWorld)
                    Readd(*r->own);
        }
        while (!dirtyBodies.empty() || !dirtyColliders.empty())
        {
            std::vector<BodyRecord*> pendingBodies;
            pendingBodies.swap(dirtyBodies);
            for (BodyRecord* b : pendingBodies)
                if (b->dirty)
                    BuildBody(*b);
            std::vector<ColliderRecord*> pendingColliders;
            pendingColliders.swap(dirtyColliders);
            for (ColliderRecord* r : pendingColliders)
            {
                if (!r->dirty)
                    continue;
                r->dirty = false;
                if (!r->body)
                    BuildStatic(*r);
            }
        }
    }

    // ---- Registration ---------------------------------------------------------------------

    BodyRecord* FindBody(const Transform& from) const
    {
        for (const Transform* t = &from; t; t = t->Parent())
            for (const auto& c : t->GetGameObject().Components())
                if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->m_physics == self && rb->m_record)
                    return rb->m_record;
        return nullptr;
    }

    void Attach(ColliderRecord& r, BodyRecord* b)
    {
        r.body = b;
        r.childIndex = -1;
        if (b)
        {
            RemoveOwnObject(r);
            b->colliders.push_back(&r);
            MarkBody(*b);
        }
        else
            MarkCollider(r);
    }

    void Detach(ColliderRecord& r)
    {
        if (BodyRecord* b = r.body)
        {
            MarkBody(*b);
            b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &r), b->colliders.end());
            b->solids.erase(std::remove(b->solids.begin(), b->solids.end(), &r), b->solids.end());
            if (b->owner.collider == &r)
                b->owner.collider = nullptr;
        }
        RemoveOwnObject(r);
        r.body = nullptr;
        r.childIndex = -1;
    }

    void Purge(uint32_t id)
    {
        for (Pair& p : pairs)
            if (p.firstId == id || p.secondId == id)
                p.firstId = p.secondId = 0;
    }

    template <class T> static void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& record)
    {
        const size_t i = record.index;
        if (i + 1 != list.size())
        {
            list[i] = std::move(list.back());
            list[i]->index = i;
        }
        list.pop_back();
    }

    void AddCollider(Collider& c)
    {
        if (c.m_record)
            return;
        auto owned = std::make_unique<ColliderRecord>();
        ColliderRecord& r = *owned;
        r.collider = &c;
        r.object = &c.GetGameObject();
        r.transform = &c.GetTransform();
        r.handle = Handle<Collider>(&c);
        r.watch = watch.Watch(c.GetTransform());
        r.id = nextId++;
        r.trigger = c.IsTrigger();
        r.index = colliders.size();
        colliders.push_back(std::move(owned));
        c.m_physics = self;
        c.m_record = &r;
        Attach(r, FindBody(c.GetTransform()));
    }

    void RemoveCollider(Collider& c)
    {
        ColliderRecord* r = c.m_record;
        c.m_record = nullptr;
        c.m_physics = nullptr;
        if (!r)
            return;
        Purge(r->id);
        Detach(*r);
        if (r->dirty)
            dirtyColliders.erase(std::remove(dirtyColliders.begin(), dirtyColliders.end(), r),
                                 dirtyColliders.end());
        rehome.erase(std::remove(rehome.begin(), rehome.end(), r), rehome.end());
        rebuild.erase(std::remove(rebuild.begin(), rebuild.end(), r), rebuild.end());
        watch.Unwatch(r->watch);
        SwapRemove(colliders, *r);
    }

    void ColliderChanged(Collider& c)
    {
        ColliderRecord* r = c.m_record;
        if (!r)
            return;
        if (r->trigger != c.IsTrigger())
        {
            Purge(r->id); // the contacts it had change kind; none of them is reported as left
            r->trigger = c.IsTrigger();
        }
        r->shapeScale = Vector3(-1.f);
        RemoveOwnObject(*r);
        if (r->body)
            MarkBody(*r->body);
        else
            MarkCollider(*r);
    }

    void AddBody(Rigidbody& rb)
    {
        if (rb.m_record)
            return;
        auto owned = std::make_unique<BodyRecord>();
        BodyRecord& b = *owned;
        b.rigidbody = &rb;
        b.object = &rb.GetGameObject();
        b.transform = &rb.GetTransform();
        b.handle = Handle<Rigidbody>(&rb);
        b.id = nextId++;
        b.index = bodies.size();
        b.world = &world;
        bodies.push_back(std::move(owned));
        rb.m_physics = self;
        rb.m_record = &b;
        Rebase(b);
        MarkBody(b);
        // Colliders below that now have this body as their nearest one join it.
        for (Collider* c : rb.GetGameObject().GetComponentsInChildren<Collider>())
        {
            ColliderRecord* r = c->m_record;
            if (!r || c->m_physics != self || r->body == &b || FindBody(c->GetTransform()) != &b)
                continue;
            Detach(*r);
            Attach(*r, &b);
        }
    }

    void RemoveBody(Rigidbody& rb)
    {
        BodyRecord* b = rb.m_record;
        rb.m_record = nullptr;
        rb.m_physics = nullptr;
        if (!b)
            return;
        RemoveBodyFromWorld(*b);
        if (b->body)
        {
            rb.m_velocity = ToGlm(b->body->getLinearVelocity());
            rb.m_angularVelocity = ToGlm(b->body->getAngularVelocity());
        }
        std::vector<ColliderRecord*> orphans;
        orphans.swap(b->colliders);
        b->solids.clear();
        for (ColliderRecord* r : orphans)
        {
            RemoveOwnObject(*r);
            r->body = nullptr;
            r->childIndex = -1;
            Attach(*r, FindBody(r->collider->GetTransform()));
        }
        if (b->dirty)
            dirtyBodies.erase(std::remove(dirtyBodies.begin(), dirtyBodies.end(), b), dirtyBodies.end());
        watch.Unwatch(b->parentWatch);
        SwapRemove(bodies, *b);
    }

    void Adopt(World& w)
    {
        if (adopted)
            return;
        adopted = true;
        for (Rigidbody* rb : w.FindObjectsOfType<Rigidbody>())
            if (rb->IsActiveAndEnabled() && !rb->m_physics)
                AddBody(*rb);
        for (Collider* c : w.FindObjectsOfType<Collider>())
            if (c->IsActiveAndEnabled() && !c->m_physics)
                AddCollider(*c);
        for (SpringJoint* j : w.FindObjectsOfType<SpringJoint>())
            if (j->IsActiveAndEnabled() && !j->m_physics)
                self->AddJoint(*j);
    }

    // ---- The step -------------------------------------------------------------------------

    /// Asks for the records, Bullet bodies and transforms of the bodies a little ahead of `i`.
    void PrefetchBody(size_t i) const
    {
        if (i + 2 * BodyPrefetchAhead < bodies.size())
            Prefetch(bodies[i + 2 * BodyPrefetchAhead].get(), sizeof(BodyRecord));
        if (i + BodyPrefetchAhead < bodies.size())
        {
            const BodyRecord& ahead = *bodies[i + BodyPrefetchAhead];
            Prefetch(ahead.transform, sizeof(Transform));
            if (ahead.body)
                Prefetch(ahead.body.get(), sizeof(btRigidBody));
        }
    }

    /// Brings Bullet in line with the transforms before a step.
    void Sync(float step)
    {
        watch.NextPass();
        Flush();
        for (size_t i = 0; i < bodies.size(); ++i)
        {
            PrefetchBody(i);
            BodyRecord& b = *bodies[i];
            if (!b.inWorld)
                continue;
            Transform& t = *b.transform;
            btRigidBody& body = *b.body;
            const bool changed = BodyMoved(b);
            if (changed && glm::abs(t.LossyScale()) != b.scale)
            {
                MarkBody(b); // rebuilt below, at the transform's pose
                continue;
            }
            if (b.kinematic)
            {
                btTransform target = body.getWorldTransform();
                if (changed)
                    target = Pose(t.Position(), t.Rotation());
                if (b.hasMovePosition)
                    target.setOrigin(ToBt(b.movePosition));
                if (b.hasMoveRotation)
                    target.setRotation(ToBt(b.moveRotation));
                // Bullet gives the body the velocity of the move from its previous pose.
                body.setWorldTransform(target);
            }
            else
            {
                if (changed)
                    Teleport(b, Pose(t.Position(), t.Rotation()));
                if (b.hasMovePosition || b.hasMoveRotation)
                {
                    btTransform target = body.getWorldTransform();
                    if (b.hasMovePosition)
                        target.setOrigin(ToBt(b.movePosition));
                    if (b.hasMoveRotation)
                        target.setRotation(ToBt(b.moveRotation));
                    Teleport(b, target);
                }
                if (b.angularAcceleration != Vector3(0.f))
                {
                    body.setAngularVelocity(body.getAngularVelocity() + ToBt(b.angularAcceleration * step));
                    body.activate();
                    b.angularAcceleration = Vector3(0.f);
                }
                b.velocityBeforeStep = ToGlm(body.getLinearVelocity());
            }
            const int layer = Layers::Clamp(b.object->Layer());
            if (layer != b.owner.layer)
            {
                b.owner.layer = layer;
                Readd(body);
            }
            for (ColliderRecord* r : b.colliders)
            {
                Collider& c = *r->collider;
                Transform& ct = *r->transform;
                if (r->trigger && r->inWorld)
                {
                    const int triggerLayer = Layers::Clamp(r->object->Layer());
                    if (triggerLayer != r->owner.layer)
                    {
                        r->owner.layer = triggerLayer;
                        Readd(*r->own);
                    }
                }
                if (r->onBodyObject || !watch.MovedBelow(r->watch, &t))
                    continue;
                if (FindBody(ct) != &b)
                {
                    rehome.push_back(r);
                    continue;
                }
                if (glm::abs(ct.LossyScale()) != r->shapeScale)
                {
                    MarkBody(b);
                    break;
                }
                r->local = RelativePose(t, ct, c.Center());
                if (!r->trigger && b.compound && r->childIndex >= 0)
                    b.compound->updateChildTransform(r->childIndex, r->local);
            }
            if (b.inWorld)
                for (ColliderRecord* r : b.colliders)
                    if (r->trigger && r->inWorld)
                        r->own->setWorldTransform(body.getWorldTransform() * r->local);
        }
        for (size_t i = 0; i < statics.size(); ++i)
        {
            // Transforms and objects lie all over memory: ask for a few ahead.
            if (PrefetchAhead && i + PrefetchAhead < statics.size())
            {
                const StaticEntry& ahead = statics[i + PrefetchAhead];
                Prefetch(ahead.transform, sizeof(Transform));
                Prefetch(ahead.object, sizeof(GameObject));
            }
            StaticEntry& e = statics[i];
            const int layer = Layers::Clamp(e.object->Layer());
            const bool moved = watch.Moved(e.watch);
            if (!moved && layer == e.layer)
                continue;
            ColliderRecord& r = *e.record;
            if (layer != e.layer)
            {
                e.layer = r.owner.layer = layer;
                Readd(*r.own);
            }
            if (!moved)
                continue;
            Transform& t = *r.transform;
            if (FindBody(t))
            {
                rehome.push_back(&r);
                continue;
            }
            if (glm::abs(t.LossyScale()) != r.shapeScale)
            {
                rebuild.push_back(&r);
                continue;
            }
            Wake(*r.own); // what rested on it
            r.own->setWorldTransform(PoseOf(t, r.collider->Center()));
            world.updateSingleAabb(r.own.get());
            Wake(*r.own); // what it moved into
        }
        for (ColliderRecord* r : rebuild)
            MarkCollider(*r);
        rebuild.clear();
        if (!rehome.empty())
        {
            std::vector<ColliderRecord*> moving;
            moving.swap(rehome);
            for (ColliderRecord* r : moving)
            {
                Detach(*r);
                Attach(*r, FindBody(r->collider->GetTransform()));
            }
        }
        Flush();
    }

    void ApplyJoints()
    {
        for (SpringJoint* j : joints)
        {
            j->m_currentForce = Vector3(0.f);
            Rigidbody* own = j->GetGameObject().GetComponent<Rigidbody>();
            BodyRecord* a = own && own->m_physics == self ? own->m_record : nullptr;
            if (!own && !j->m_missingBodyLogged)
            {
                Log::Warning("SpringJoint on " + j->GetGameObject().Name() +
                             " has no Rigidbody on its object");
                j->m_missingBodyLogged = true;
            }
            if (!a || !a->inWorld)
                continue;
            Rigidbody* connected = j->ConnectedBody();
            BodyRecord* b = connected && connected->m_physics == self ? connected->m_record : nullptr;
            if (connected && (!b || !b->inWorld))
                continue; // the connected body is out of the world: the spring rests
            const btTransform& pa = a->body->getWorldTransform();
            const btVector3 anchor = pa * ToBt(a->scale * j->m_anchor);
            const btVector3 target = b ? b->body->getWorldTransform() * ToBt(b->scale * j->m_connectedAnchor)
                                       : ToBt(j->m_connectedAnchor);
            const btVector3 d = target - anchor;
            const float distance = d.length();
            if (distance < 1e-6f)
                continue;
            const btVector3 direction = d / distance;
            const float lo = std::min(j->m_minDistance, j->m_maxDistance),
                        hi = std::max(j->m_minDistance, j->m_maxDistance);
            const float stretch = distance > hi ? distance - hi : (distance < lo ? distance - lo : 0.f);
            const bool active = distance >= hi || distance <= lo;
            const btVector3 ra = anchor - pa.getOrigin();
            const btVector3 rb =
                b ? target - b->body->getWorldTransform().getOrigin() : btVector3(0.f, 0.f, 0.f);
            const btVector3 va = a->body->getVelocityInLocalPoint(ra);
            const btVector3 vb = b ? b->body->getVelocityInLocalPoint(rb) : btVector3(0.f, 0.f, 0.f);
            const float closing = (vb - va).dot(direction);
            const float magnitude = j->m_spring * stretch + (active ? j->m_damper * closing : 0.f);
            const btVector3 force = direction * magnitude;
            if (!a->kinematic)
            {
                a->body->applyForce(force, ra);
                a->body->activate();
            }
            if (b && !b->kinematic)
            {
                b->body->applyForce(-force, rb);
                b->body->activate();
            }
            j->m_currentForce = ToGlm(force);
        }
    }

    /// Dynamic bodies write their poses back; kinematic ones remember the velocity of their move.
    void AfterStep()
    {
        for (size_t i = 0; i < bodies.size(); ++i)
        {
            PrefetchBody(i);
            BodyRecord& b = *bodies[i];
            if (!b.inWorld)
                continue;
            btRigidBody& body = *b.body;
            Transform& t = *b.transform;
            const bool moved = b.kinematic ? (b.hasMovePosition || b.hasMoveRotation) : body.isActive();
            if (!b.kinematic && moved)
            {
                const btVector3 w = body.getAngularVelocity();
                const float spin = w.length(), limit = b.rigidbody->m_maxAngularVelocity;
                if (spin > limit && limit >= 0.f)
                    body.setAngularVelocity(w * (limit / spin));
            }
            if (moved)
            {
                const btTransform& pose = body.getWorldTransform();
                t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
                Rebase(b);
                if (!b.kinematic)
                    for (ColliderRecord* r : b.colliders)
                        if (r->trigger && r->inWorld)
                            r->own->setWorldTransform(pose * r->local);
            }
            b.hasMovePosition = b.hasMoveRotation = false;
            if (b.kinematic)
                b.velocityBeforeStep = ToGlm(body.getLinearVelocity());
        }
    }

    // ---- Contacts -------------------------------------------------------------------------

    static Vector3 VelocityOf(const ColliderRecord& r)
    {
        return r.body ? r.body->velocityBeforeStep : Vector3(0.f);
    }

    /// Adds a touching point to the pair of the two colliders being gathered.
    void AddPoint(Pair& p, const btManifoldPoint& point, bool swap)
    {
        // Bullet's normal points from body 1 towards body 0; its impulses act on body 0.
        const Vector3 normal = ToGlm(point.m_normalWorldOnB);
        ContactPoint cp;
        cp.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
        cp.normal = swap ? -normal : normal;
        cp.separation = point.getDistance();
        contacts.push_back(cp);
        if (p.trigger)
            return;
        Vector3 impulse = normal * point.m_appliedImpulse;
        if (point.m_appliedImpulseLateral1 != 0.f)
            impulse += ToGlm(point.m_lateralFrictionDir1) * point.m_appliedImpulseLateral1;
        if (point.m_appliedImpulseLateral2 != 0.f)
            impulse += ToGlm(point.m_lateralFrictionDir2) * point.m_appliedImpulseLateral2;
        p.impulse += swap ? -impulse : impulse;
    }

    static Pair Open(ColliderRecord& a, ColliderRecord& b, bool trigger, size_t begin)
    {
        ColliderRecord& first = a.id < b.id ? a : b;
        ColliderRecord& second = a.id < b.id ? b : a;
        Pair p;
        p.key = (static_cast<uint64_t>(first.id) << 32) | second.id;
        p.first = first.handle;
        p.second = second.handle;
        p.firstId = first.id;
        p.secondId = second.id;
        p.trigger = trigger;
        p.begin = p.end = begin;
        p.relativeVelocity = VelocityOf(second) - VelocityOf(first);
        return p;
    }

    void Scan()
    {
        // The new set is built in `ended`, then the two swap.
        std::vector<Pair>& now = ended;
        now.clear();
        contacts.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i)
        {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int count = m->getNumContacts();
            if (count == 0)
                continue;
            const PhysicsOwner* o0 = OwnerOf(m->getBody0());
            const PhysicsOwner* o1 = OwnerOf(m->getBody1());
            if (!o0 || !o1)
                continue;
            const bool trigger = o0->trigger || o1->trigger;
            if (trigger ? !(o0->hasBody || o1->hasBody) : !(o0->dynamic || o1->dynamic))
                continue;
            if (o0->collider && o1->collider)
            {
                // One collider on each side: the whole manifold is one pair.
                ColliderRecord& c0 = *o0->collider;
                ColliderRecord& c1 = *o1->collider;
                const bool swap = c0.id > c1.id;
                Pair p = Open(c0, c1, trigger, contacts.size());
                for (int k = 0; k < count; ++k)
                    if (m->getContactPoint(k).getDistance() <= TouchDistance)
                        AddPoint(p, m->getContactPoint(k), swap);
                p.end = contacts.size();
                if (p.end > p.begin)
                    now.push_back(p);
                continue;
            }
            // A compound body: its points may belong to several of its colliders.
            bool done[4] = {false, false, false, false}; // a manifold holds at most 4 points
            for (int k = 0; k < count && k < 4; ++k)
            {
                const btManifoldPoint& head = m->getContactPoint(k);
                ColliderRecord* c0 = ColliderOf(*o0, head.m_index0);
                ColliderRecord* c1 = ColliderOf(*o1, head.m_index1);
                if (done[k] || head.getDistance() > TouchDistance || !c0 || !c1 || c0 == c1)
                    continue;
                const bool swap = c0->id > c1->id;
                Pair p = Open(*c0, *c1, trigger, contacts.size());
                for (int n = k; n < count && n < 4; ++n)
                {
                    const btManifoldPoint& point = m->getContactPoint(n);
                    if (done[n] || point.getDistance() > TouchDistance ||
                        ColliderOf(*o0, point.m_index0) != c0 || ColliderOf(*o1, point.m_index1) != c1)
                        continue;
                    done[n] = true;
                    AddPoint(p, point, swap);
                }
                p.end = contacts.size();
                now.push_back(p);
            }
        }
        std::sort(now.begin(), now.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
        // The same pair from two manifolds (a predictive one, say): one pair, its points together.
        size_t kept = 0;
        for (size_t i = 0; i < now.size(); ++i)
        {
            if (kept > 0 && now[kept - 1].key == now[i].key)
            {
                Pair& into = now[kept - 1];
                const Pair& from = now[i];
                if (into.end == from.begin)
                    into.end = from.end;
                else
                {
                    const size_t begin = contacts.size();
                    for (size_t k = into.begin; k < into.end; ++k)
                        contacts.push_back(contacts[k]);
                    for (size_t k = from.begin; k < from.end; ++k)
                        contacts.push_back(contacts[k]);
                    into.begin = begin;
                    into.end = contacts.size();
                }
                into.impulse += from.impulse;
                continue;
            }
            now[kept++] = now[i];
        }
        now.resize(kept);
        // Entries, stays and exits against the last step; the old set drops its dead pairs.
        std::vector<Pair>& before = pairs;
        before.erase(
            std::remove_if(before.begin(), before.end(), [](const Pair& p) { return p.firstId == 0; }),
            before.end());
        enters.clear();
        stays.clear();
        exits.clear();
        size_t c = 0, q = 0;
        while (c < now.size() || q < before.size())
        {
            if (q == before.size() || (c < now.size() && now[c].key < before[q].key))
                enters.push_back(static_cast<uint32_t>(c++));
            else if (c == now.size() || before[q].key < now[c].key)
                exits.push_back(static_cast<uint32_t>(q++));
            else
            {
                if (now[c].trigger == before[q].trigger)
                    stays.push_back(static_cast<uint32_t>(c));
                else
                {
                    exits.push_back(static_cast<uint32_t>(q));
                    enters.push_back(static_cast<uint32_t>(c));
                }
                ++c;
                ++q;
            }
        }
        for (uint32_t e : exits)
            Leave(before[e]);
        pairs.swap(ended);
    }

    /// A pair that stopped touching: no contacts, no impulse, the velocities as they are.
    void Leave(Pair& p) const
    {
        p.begin = p.end = 0;
        p.impulse = Vector3(0.f);
        p.relativeVelocity = Vector3(0.f);
        const Collider* a = p.first.Get();
        const Collider* b = p.second.Get();
        if (a && b && a->m_record && b->m_record)
            p.relativeVelocity = VelocityOf(*b->m_record) - VelocityOf(*a->m_record);
    }

    /// The collider behind a handle, if it is still the registration the pair was made with.
    static Collider* Live(const Handle<Collider>& h, uint32_t id)
    {
        Collider* c = h.Get();
        return c && c->m_record && c->m_record->id == id ? c : nullptr;
    }

    template <class F> void DeliverToObject(GameObject& object, F&& reaction)
    {
        if (!object.ActiveInHierarchy() || object.IsBeingDestroyed())
            return;
        // By position, re-reading the list: reactions may add components (removing them at
        // once is not allowed during contact reactions).
        const auto& components = object.Components();
        const size_t count = components.size();
        for (size_t i = 0; i < count && i < components.size(); ++i)
        {
            if (!object.ActiveInHierarchy())
                return;
            Component& c = *components[i];
            if (!c.IsBeingDestroyed())
                reaction(c);
        }
    }

    /// The collider's object, then its body's object when that is another one.
    template <class F> void DeliverToReceiver(Collider& receiver, F&& reaction)
    {
        GameObject& own = receiver.GetGameObject();
        Handle<GameObject> bodyObject;
        if (receiver.m_record && receiver.m_record->body)
        {
            GameObject& o = *receiver.m_record->body->object;
            if (&o != &own)
                bodyObject = Handle<GameObject>(&o);
        }
        DeliverToObject(own, reaction);
        if (GameObject* o = bodyObject.Get())
            DeliverToObject(*o, reaction);
    }

    void FillCollision(Collider& other, const Pair& p, bool receiverIsFirst)
    {
        const float sign = receiverIsFirst ? 1.f : -1.f;
        scratch.m_collider = &other;
        scratch.m_contacts.clear();
        for (size_t i = p.begin; i < p.end; ++i)
        {
            ContactPoint cp = contacts[i];
            cp.normal *= sign;
            scratch.m_contacts.push_back(cp);
        }
        // The impulse the other side got: minus the first's when the receiver is the first.
        scratch.m_impulse = -sign * p.impulse;
        scratch.m_relativeVelocity = sign * p.relativeVelocity;
    }

    void Deliver(const Pair& p, Phase phase)
    {
        Collider* a = Live(p.first, p.firstId);
        Collider* b = Live(p.second, p.secondId);
        if (!a || !b)
            return;
        if (p.trigger)
        {
            auto trigger = [phase](Component& c, Collider& other)
            {
                switch (phase)
                {
                case Phase::Enter:
                    c.OnTriggerEnter(other);
                    break;
                case Phase::Stay:
                    c.OnTriggerStay(other);
                    break;
                case Phase::Exit:
                    c.OnTriggerExit(other);
                    break;
                }
            };
            DeliverToReceiver(*a, [&trigger, b](Component& c) { trigger(c, *b); });
            a = Live(p.first, p.firstId);
            b = Live(p.second, p.secondId);
            if (!a || !b)
                return;
            DeliverToReceiver(*b, [&trigger, a](Component& c) { trigger(c, *a); });
            return;
        }
        auto react = [this, phase](Component& c)
        {
            switch (phase)
            {
            case Phase::Enter:
                c.OnCollisionEnter(scratch);
                break;
            case Phase::Stay:
                c.OnCollisionStay(scratch);
                break;
            case Phase::Exit:
                c.OnCollisionExit(scratch);
                break;
            }
        };
        FillCollision(*b, p, true);
        DeliverToReceiver(*a, react);
        a = Live(p.first, p.firstId);
        b = Live(p.second, p.secondId);
        if (!a || !b)
            return;
        FillCollision(*a, p, false);
        DeliverToReceiver(*b, react);
    }

    void Dispatch()
    {
        // A reaction that removes a collider zeroes the ids of its pairs: Deliver then stops.
        for (uint32_t i : enters)
            Deliver(pairs[i], Phase::Enter);
        for (uint32_t i : stays)
            Deliver(pairs[i], Phase::Stay);
        for (uint32_t i : exits)
            Deliver(ended[i], Phase::Exit);
        scratch.m_collider = nullptr;
        scratch.m_contacts.clear();
    }
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld()
{
    Impl& m = *m_impl;
    for (auto& b : m.bodies)
    {
        m.RemoveBodyFromWorld(*b);
        b->rigidbody->m_record = nullptr;
        b->rigidbody->m_physics = nullptr;
    }
    for (auto& r : m.colliders)
    {
        m.RemoveOwnObject(*r);
        r->collider->m_record = nullptr;
        r->collider->m_physics = nullptr;
    }
    for (SpringJoint* j : m.joints)
        j->m_physics = nullptr;
}

PhysicsWorld* PhysicsWorld::Of(const World& world)
{
    return world.GetSystem<PhysicsWorld>();
}

void PhysicsWorld::PhysicsStep(World& world, float step)
{
    Impl& m = *m_impl;
    m.Adopt(world);
    m.Sync(step);
    m.ApplyJoints();
    // Exactly one Bullet step of the engine's fixed step.
    m.world.stepSimulation(step, 0, step);
    m.AfterStep();
    m.Scan();
    m.Dispatch();
}

Vector3 PhysicsWorld::Gravity() const
{
    return ToGlm(m_impl->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity)
{
    m_impl->world.setGravity(ToBt(gravity));
    for (auto& b : m_impl->bodies)
        if (b->body && !b->kinematic)
            b->body->activate();
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers)
{
    const Vector3 direction = Ray::Normalised(ray.direction);
    if (!(maxDistance > 0.f) || direction == Vector3(0.f))
        return false;
    m_impl->Flush();
    const float reach = std::min(maxDistance, MaximumQueryDistance);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * reach);
    RayCallback cb(from, to, mask, triggers);
    m_impl->world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hit)
        return false;
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = Ray::Normalised(ToGlm(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = cb.hit->collider;
    hit.rigidbody = cb.hit->body ? cb.hit->body->rigidbody : nullptr;
    return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers)
{
    if (!(radius > 0.f))
        return Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
    const Vector3 unit = Ray::Normalised(direction);
    if (!(maxDistance > 0.f) || unit == Vector3(0.f))
        return false;
    m_impl->Flush();
    const float reach = std::min(maxDistance, MaximumQueryDistance);
    btSphereShape sphere(radius);
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(ToBt(origin));
    to.setOrigin(ToBt(origin + unit * reach));
    SweepCallback cb(from.getOrigin(), to.getOrigin(), mask, triggers);
    m_impl->world.convexSweepTest(&sphere, from, to, cb, 0.f);
    if (!cb.hasHit() || !cb.hit)
        return false;
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = Ray::Normalised(ToGlm(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = cb.hit->collider;
    hit.rigidbody = cb.hit->body ? cb.hit->body->rigidbody : nullptr;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers)
{
    std::vector<Collider*> results;
    OverlapSphere(center, radius, results, mask, triggers);
    return results;
}

size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   LayerMask mask, QueryTriggerInteraction triggers)
{
    if (!(radius > 0.f))
        return 0;
    m_impl->Flush();
    btSphereShape sphere(radius);
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBt(center));
    query.setWorldTransform(pose);
    // A fresh stamp marks the colliders already reported by this query.
    if (++m_impl->queryStamp == 0)
    {
        for (auto& r : m_impl->colliders)
            r->queryStamp = 0;
        m_impl->queryStamp = 1;
    }
    OverlapCallback cb(query, results, m_impl->queryStamp, mask, triggers);
    m_impl->world.contactTest(&query, cb);
    return cb.found;
}

void PhysicsWorld::SyncTransforms()
{
    m_impl->Sync(TimeState::FixedStep);
}

void PhysicsWorld::Adopt(World& world)
{
    m_impl->Adopt(world);
}

size_t PhysicsWorld::BodyCount() const
{
    return m_impl->bodies.size();
}

size_t PhysicsWorld::ColliderCount() const
{
    return m_impl->colliders.size();
}

btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld()
{
    return m_impl->world;
}

void PhysicsWorld::AddCollider(Collider& collider)
{
    m_impl->AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider)
{
    m_impl->RemoveCollider(collider);
}

void PhysicsWorld::ColliderChanged(Collider& collider)
{
    m_impl->ColliderChanged(collider);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const
{
    const ColliderRecord* r = collider.m_record;
    return r && r->body ? r->body->rigidbody : nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& body)
{
    m_impl->AddBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body)
{
    m_impl->RemoveBody(body);
}

void PhysicsWorld::BodyChanged(Rigidbody& body)
{
    if (BodyRecord* b = body.m_record)
        m_impl->MarkBody(*b);
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body)
{
    BodyRecord* b = body.m_record;
    if (b && b->body && b->inWorld && !b->dirty)
        m_impl->ApplySettings(*b);
}

btRigidBody* PhysicsWorld::LiveBody(const Rigidbody& body)
{
    BodyRecord* b = body.m_record;
    if (!b)
        return nullptr;
    if (b->dirty)
        m_impl->Flush();
    return b->body.get();
}

void PhysicsWorld::TeleportBody(Rigidbody& body, const Vector3& position, const Quaternion& rotation)
{
    Transform& t = body.GetTransform();
    t.SetPositionAndRotation(position, rotation);
    BodyRecord* b = body.m_record;
    if (!b)
        return;
    if (b->dirty)
    {
        m_impl->Flush(); // builds at the transform's new pose
        return;
    }
    m_impl->Teleport(*b, Pose(t.Position(), t.Rotation()));
    m_impl->Rebase(*b);
}

void PhysicsWorld::AddJoint(SpringJoint& joint)
{
    if (joint.m_physics)
        return;
    m_impl->joints.push_back(&joint);
    joint.m_physics = this;
    joint.Configure();
}

void PhysicsWorld::RemoveJoint(SpringJoint& joint)
{
    auto& list = m_impl->joints;
    list.erase(std::remove(list.begin(), list.end(), &joint), list.end());
    joint.m_physics = nullptr;
}
} // namespace Platform
