/*
 * Runs the Bullet simulation for a World and keeps it in line with the scene's transforms.
 * Components register as body or collider records; changes take the Bullet objects out of the
 * world and mark the records dirty, and Flush rebuilds them. A step syncs transforms into Bullet,
 * applies joints, simulates, writes poses back, and then scans and reports contacts. Queries flush
 * pending rebuilds first but do not look for moved transforms. Records are owned here, while
 * components hold raw pointers to them, which are cleared on removal and on destruction.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ColliderRecord.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/ContactTracker.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsQueryCallbacks.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SpringJoint.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <glm/common.hpp>

namespace Platform
{
using PhysicsBullet::OwnerOf;
using PhysicsBullet::Pose;
using PhysicsBullet::ToBt;
using PhysicsBullet::ToGlm;

namespace
{
constexpr float DefaultFriction = 0.6f;
constexpr float LinearSlop = 0.005f;
// Fraction of the inscribed radius used for the swept sphere, so it stays inside the shape.
constexpr float SweptSphereFraction = 0.9f;
// Marks a collider that has no entry in the statics list.
constexpr size_t NoSlot = static_cast<size_t>(-1);
// How far ahead the per-step loops ask for memory they will read.
constexpr size_t PrefetchAhead = 8;
constexpr size_t BodyPrefetchAhead = 3;

void Prefetch(const void* object, size_t size)
{
#if defined(__GNUC__) || defined(__clang__)
    // Touches one address per 64 bytes, a common cache line size. Other compilers get an empty
    // function, so nothing may depend on it but speed.
    const char* p = static_cast<const char*>(object);
    for (size_t offset = 0; offset < size; offset += 64)
        __builtin_prefetch(p + offset);
#else
    (void)object;
    (void)size;
#endif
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
    // Only the rotation is undone, so the offset stays in world units; scale is already part of
    // the shape. An unrotated body at (10, 0, 0) with a collider centre at (10, 2, 0) gives (0, 2,
    // 0).
    const Vector3 offset = inverse * (collider.TransformPoint(center) - body.Position());
    return Pose(offset, glm::normalize(inverse * collider.Rotation()));
}

/// Bullet scales velocity by (1 - d)^dt each step; drag as game engines define it by
/// 1 / (1 + drag × dt). The d that matches at the fixed step.
float BulletDamping(float drag)
{
    const float dt = TimeState::FixedStep;
    // Written as a negated comparison so that NaN also counts as no drag.
    if (!(drag > 0.f))
        return 0.f;
    // Solves (1 - d)^dt = 1 / (1 + drag × dt) for d. With drag 1 and a step of 0.02, the right
    // side is 0.9804, raised to the power 50 it is about 0.37, so d is about 0.63.
    return std::clamp(1.f - std::pow(1.f / (1.f + drag * dt), 1.f / dt), 0.f, 1.f);
}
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
        // Nothing has been added yet, so the present matrix counts as seen and the first Flush has
        // nothing to refilter.
        matrixVersion = Layers::MatrixVersion();
    }

    PhysicsWorld* self;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts it is given, so that it is destroyed before them. The records below
    // go before the world does, which is why the destructor of PhysicsWorld takes their objects
    // out first.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    TransformWatch watch;

    // Held by pointer because Bullet's user pointers, the dirty lists and the components refer to
    // the records by address. A record's index is its position here and must follow when the list
    // is reordered.
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<SpringJoint*> joints;
    std::vector<ConfigurableJoint*> constraints;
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
    // This list and `rehome` collect changes found while Sync walks bodies and statics. Applying
    // them at once would reorder or shrink the very lists being walked.
    std::vector<ColliderRecord*> rebuild;
    std::vector<BodyRecord*> dirtyBodies;
    std::vector<ColliderRecord*> dirtyColliders;
    std::vector<ColliderRecord*> rehome;
    // Shared by bodies and colliders. It starts at 1 because contact pairs use a zero id for a
    // removed collider.
    uint32_t nextId = 1;
    uint32_t matrixVersion = 0;
    uint32_t queryStamp = 0;
    bool adopted = false;

    ContactTracker tracker; // the pairs touching, and their reactions

    // ---- Bullet objects -------------------------------------------------------------------

    void RemoveOwnObject(ColliderRecord& r)
    {
        if (r.own && r.inWorld)
            world.removeCollisionObject(r.own.get());
        r.inWorld = false;
        if (r.staticSlot != NoSlot)
        {
            // Fills the gap with the last entry. Removing slot 1 of 4 moves entry 3 into slot 1,
            // tells its record so, and leaves 3 entries. The order of statics therefore changes,
            // so this must not run while they are being walked.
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
        // The Bullet body itself is kept, along with its velocities, so a later rebuild carries on
        // with the same motion.
        if (b.body && b.inWorld)
            world.removeRigidBody(b.body.get());
        b.inWorld = false;
        // Triggers riding the body are separate Bullet objects and have to leave with it.
        for (ColliderRecord* r : b.colliders)
            RemoveOwnObject(*r);
    }

    void Add(btCollisionObject& object)
    {
        // The owner must be filled in and set as user pointer before this call, as the filter
        // group is packed from it here and not refreshed later.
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
        // Goes around RemoveOwnObject on purpose: a static collider keeps its entry in statics, so
        // this may be called while that list is walked.
        if (btRigidBody* body = btRigidBody::upcast(&object))
            world.removeRigidBody(body);
        else
            world.removeCollisionObject(&object);
        Add(object);
    }

    void MarkBody(BodyRecord& b)
    {
        // Leaves the world at once but is rebuilt only in Flush, so several changes in a row cost
        // one rebuild. The dirty flag keeps the record from being listed twice.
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
        // Wakes the dynamic bodies whose broadphase boxes meet the object's box. A sleeping body
        // would otherwise not notice that its support appeared, moved or changed.
        btVector3 lo, hi;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
        WakeCallback wake;
        broadphase.aabbTest(lo, hi, wake);
    }

    void EnsureShape(ColliderRecord& r, const Vector3& scale)
    {
        // Scales are compared exactly. ColliderChanged stores -1 as the scale, which no absolute
        // scale can equal, to force a new shape. Callers take the object out of the world first,
        // since the old shape is replaced here.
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
        // Bullet multiplies motion by these factors per axis, so 0 freezes an axis and 1 leaves it
        // free.
        const auto axis = [&](RigidbodyConstraints flag)
        { return HasConstraint(rb.m_constraints, flag) ? 0.f : 1.f; };
        body.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                       axis(RigidbodyConstraints::FreezePositionY),
                                       axis(RigidbodyConstraints::FreezePositionZ)));
        body.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                        axis(RigidbodyConstraints::FreezeRotationY),
                                        axis(RigidbodyConstraints::FreezeRotationZ)));
        int flags = body.getFlags();
        flags = rb.m_useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
        body.setFlags(flags);
        body.setGravity(rb.m_useGravity ? world.getGravity() : btVector3(0.f, 0.f, 0.f));
        // Continuous detection starts once a body moves further in a step than its smallest
        // inscribed radius. For a radius of 0.5 the threshold is 0.5 and the swept sphere 0.45. A
        // zero threshold turns it off.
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
        // A sleeping body would not act on new gravity or freed axes until something else woke it.
        if (!b.kinematic)
            body.activate(true);
    }

    void BuildAttachedTrigger(BodyRecord& b, ColliderRecord& r, const btTransform& bodyPose)
    {
        // A trigger needs an object of its own, because Bullet's no-response flag applies to a
        // whole object and not to one child of a compound.
        if (!r.own)
            r.own = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *r.own;
        o.setCollisionShape(r.shape.get());
        o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Starts from defaults, so nothing is left from a time when the collider stood alone.
        // Naming the body lets the pair filter keep the trigger from meeting its own body.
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
        // Records the pose just read as known, so that the next Sync does not take it for a move
        // by the game.
        Rebase(b);
        b.scale = glm::abs(t.LossyScale());

        b.solids.clear();
        b.innerRadius = 0.f;
        for (ColliderRecord* r : b.colliders)
        {
            Collider& c = *r->collider;
            Transform& ct = c.GetTransform();
            // Such a collider cannot shift relative to the body, so Sync skips it when looking for
            // moved parts.
            r->onBodyObject = &ct == &t;
            EnsureShape(*r, glm::abs(ct.LossyScale()));
            r->local = RelativePose(t, ct, c.Center());
            r->childIndex = -1;
            if (!r->trigger)
            {
                // The first solid sets the radius and later ones can only lower it: 0.5 then 0.2
                // gives 0.2. Testing for an empty list matters because the starting 0 would win
                // every minimum.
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
        // A lone solid that sits exactly on the body needs no compound. Its shape is used
        // directly, and naming it in the owner lets hits find it without a child index. Anything
        // offset needs a compound to hold the offset.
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
            // Makes the pair filter and the queries pass the body by, while it still falls and
            // takes forces.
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
            // Children are added in the order of `solids`, and a hit's child index is looked up
            // there, so the two must stay aligned. The first argument turns on Bullet's tree over
            // the children, used here from five children up.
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
            // The empty shape offers no useful inertia, and Bullet treats zero inertia as unable
            // to turn. For a ball, 0.4 × mass × 0.5² gives the 0.1 × mass used here.
            if (b.solids.empty())
                inertia = btVector3(1.f, 1.f, 1.f) * (0.1f * mass); // a solid ball of radius 0.5
            else
                shape->calculateLocalInertia(mass, inertia);
        }
        // A new Bullet body takes the velocities stored in the component, which RemoveBody leaves
        // there. A rebuilt one keeps its own and gets only the new shape and mass. No motion state
        // is used: AfterStep copies the poses instead.
        if (fresh)
        {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            info.m_startWorldTransform = pose;
            info.m_friction = DefaultFriction;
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
        float bounciness = 0.f;
        // Bullet has one restitution per body, so the bounciest solid decides for all of them.
        for (const ColliderRecord* solid : b.solids)
            bounciness = std::max(bounciness, solid->collider->Bounciness());
        body.setRestitution(bounciness);
        // Setting a mass of zero makes Bullet flag the body as static, so that flag is cleared
        // before a kinematic body gets its own. This has to come before Add, as Bullet checks for
        // static bodies when one is added.
        int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic)
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the difference between these two poses,
        // so both are set to avoid a burst of speed after a rebuild.
        body.setInterpolationWorldTransform(pose);
        body.updateInertiaTensor();
        if (kinematic)
        {
            body.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
            body.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
        }
        Add(body);
        // Kinematic bodies must stay awake, because Bullet works out their velocity only while
        // they are. Dynamic ones start awake with a fresh sleep timer.
        body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0.f);
        // Must follow Add, since Bullet may give a body the world's gravity when it is added,
        // which would undo the setting of a body without gravity.
        ApplySettings(b);
        b.inWorld = true;
        b.dirty = false;
        // Done last, as the triggers are placed from the body's pose and take their kinematic
        // state from its record.
        for (ColliderRecord* r : b.colliders)
            if (r->trigger)
                BuildAttachedTrigger(b, *r, pose);
    }

    void BuildStatic(ColliderRecord& r)
    {
        Collider& c = *r.collider;
        Transform& t = c.GetTransform();
        // Clears any earlier entry in statics first, so a collider rebuilt in place is not listed
        // twice.
        RemoveOwnObject(r);
        EnsureShape(r, glm::abs(t.LossyScale()));
        if (!r.own)
            r.own = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *r.own;
        o.setCollisionShape(r.shape.get());
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (r.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o.setFriction(DefaultFriction);
        o.setRestitution(c.Bounciness());
        r.owner = PhysicsOwner{};
        r.owner.collider = &r;
        r.owner.layer = Layers::Clamp(c.GetGameObject().Layer());
        r.owner.trigger = r.trigger;
        o.setUserPointer(&r.owner);
        o.setWorldTransform(PoseOf(t, c.Center()));
        Add(o);
        r.inWorld = true;
        // Taken before the push, so it is the index the new entry gets.
        r.staticSlot = statics.size();
        statics.push_back({&r, r.object, r.transform, r.watch, r.owner.layer});
        // Bodies asleep where the collider now stands have to react to it.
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
        // Local values are kept rather than world ones. A change further up is caught by the watch
        // on the parent, so comparing these needs no walk up the hierarchy.
        b.localPosition = t.LocalPosition();
        b.localRotation = t.LocalRotation();
        b.localScale = t.LocalScale();
    }

    /// Whether the game moved the body's transform (or one of its parents) since we last looked.
    bool BodyMoved(BodyRecord& b)
    {
        const Transform& t = *b.transform;
        const bool parentMoved = b.parentWatch != TransformWatch::None && watch.Moved(b.parentWatch);
        // Exact comparison works because the simulation's own writes are followed by Rebase.
        // Whatever still differs was set from outside.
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
        // Setting the interpolation pose too makes this a jump, with no velocity derived from the
        // distance.
        body.setInterpolationWorldTransform(pose);
        if (!b.kinematic)
            body.activate(true);
        // A body out of the world has no broadphase box to update; it gets one when it is added.
        if (b.inWorld)
            world.updateSingleAabb(&body);
        FollowBody(b);
    }

    void FollowBody(BodyRecord& b)
    {
        const btTransform& pose = b.body->getWorldTransform();
        // Solid colliders are part of the body's shape and move with it, so only the triggers need
        // placing.
        for (ColliderRecord* r : b.colliders)
            if (r->trigger && r->inWorld)
            {
                r->own->setWorldTransform(pose * r->local);
                world.updateSingleAabb(r->own.get());
            }
    }

    void Flush()
    {
        // Filter results are cached in Bullet's pairs, so a changed matrix takes effect only when
        // the objects are added again. Records out of the world are skipped, as they will be
        // filtered when built.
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
        // The lists are swapped out before the walk, so a record marked during a build lands in a
        // fresh list and is handled in the next round.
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
                // A collider that joined a body since it was marked gets no object here; its
                // body's build has dealt with it.
                if (!r->body)
                    BuildStatic(*r);
            }
        }
    }

    // ---- Registration ---------------------------------------------------------------------

    BodyRecord* FindBody(const Transform& from) const
    {
        // Starts at the object itself and goes upwards, so the nearest registered body wins. A
        // Rigidbody without a record in this world is passed over.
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
        // Joining a body changes its shape, mass distribution and child order, so the whole body
        // is rebuilt. Without a body the collider becomes a static one.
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
            // The body leaves the world before its lists change, since its child indices would no
            // longer match `solids`.
            MarkBody(*b);
            b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &r), b->colliders.end());
            b->solids.erase(std::remove(b->solids.begin(), b->solids.end(), &r), b->solids.end());
            // The record may be about to be freed, and the owner must not keep pointing at it.
            if (b->owner.collider == &r)
                b->owner.collider = nullptr;
        }
        RemoveOwnObject(r);
        r.body = nullptr;
        r.childIndex = -1;
    }

    template <class T> static void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& record)
    {
        const size_t i = record.index;
        if (i + 1 != list.size())
        {
            // Moving the last pointer into the gap frees the removed record, so `record` is
            // dangling from here on. The moved record must learn its new index, or its own removal
            // would take out the wrong one.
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
        // Drops its contact pairs before the record goes, so no exit is reported for a removed
        // collider.
        tracker.Purge(r->id);
        Detach(*r);
        if (r->dirty)
            dirtyColliders.erase(std::remove(dirtyColliders.begin(), dirtyColliders.end(), r),
                                 dirtyColliders.end());
        // Every list that may still hold the raw pointer is cleared before SwapRemove frees the
        // record.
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
            tracker.Purge(r->id); // the contacts it had change kind; none of them is reported as left
            r->trigger = c.IsTrigger();
        }
        // An impossible scale, so that EnsureShape makes a new shape even though the transform's
        // scale is unchanged.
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
        // Has to be set before the colliders are gathered below, because FindBody recognises a
        // body by its record.
        rb.m_record = &b;
        Rebase(b);
        MarkBody(b);
        // Colliders below that now have this body as their nearest one join it.
        for (Collider* c : rb.GetGameObject().GetComponentsInChildren<Collider>())
        {
            ColliderRecord* r = c->m_record;
            // A collider under a deeper body keeps that body, since FindBody then returns the
            // other one. One that belonged to a body further up changes over.
            if (!r || c->m_physics != self || r->body == &b || FindBody(c->GetTransform()) != &b)
                continue;
            Detach(*r);
            Attach(*r, &b);
        }
    }

    void RemoveBody(Rigidbody& rb)
    {
        BodyRecord* b = rb.m_record;
        // Cleared first so that FindBody passes over this body when the orphans below look for a
        // new one.
        rb.m_record = nullptr;
        rb.m_physics = nullptr;
        if (!b)
            return;
        RemoveBodyFromWorld(*b);
        if (b->body)
        {
            // Saved in the component, so that registering the body again resumes the motion.
            rb.m_velocity = ToGlm(b->body->getLinearVelocity());
            rb.m_angularVelocity = ToGlm(b->body->getAngularVelocity());
        }
        std::vector<ColliderRecord*> orphans;
        // Taken out of the record before the walk. Each orphan then joins the next body up, or
        // becomes static when there is none.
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
        // Set before the walk, so that a nested call returns at once.
        adopted = true;
        // Bodies come first so that each collider finds its body as it is added, which spares
        // building it as static and moving it over. Components that have registered already are
        // skipped.
        for (Rigidbody* rb : w.FindObjectsOfType<Rigidbody>())
            if (rb->IsActiveAndEnabled() && !rb->m_physics)
                AddBody(*rb);
        for (Collider* c : w.FindObjectsOfType<Collider>())
            if (c->IsActiveAndEnabled() && !c->m_physics)
                AddCollider(*c);
        for (SpringJoint* j : w.FindObjectsOfType<SpringJoint>())
            if (j->IsActiveAndEnabled() && !j->m_physics)
                self->AddJoint(*j);
        for (ConfigurableJoint* j : w.FindObjectsOfType<ConfigurableJoint>())
            if (j->IsActiveAndEnabled() && !j->m_physics)
                self->AddConstraint(*j);
    }

    // ---- The step -------------------------------------------------------------------------

    /// Asks for the records, Bullet bodies and transforms of the bodies a little ahead of `i`.
    void PrefetchBody(size_t i) const
    {
        // Works in two stages, since the transform's address is inside the record. At index 10 it
        // asks for record 16, then reads record 13, requested three rounds earlier, to ask for its
        // transform and Bullet body.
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
        // Builds what is pending, so that the loops below see finished bodies. The Flush at the
        // end builds what these loops mark.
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
            // Scale is baked into the shapes, so a new scale needs a rebuild and not just a new
            // pose.
            if (changed && glm::abs(t.LossyScale()) != b.scale)
            {
                MarkBody(b); // rebuilt below, at the transform's pose
                continue;
            }
            if (b.kinematic)
            {
                // Starts from the present pose, takes the transform's if the game moved it, and
                // lets a requested position or rotation override its own part. Only the world pose
                // is set, so that the interpolation pose still holds the old one.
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
                // For a dynamic body a requested move is a jump: it keeps its velocity and gains
                // none from the distance. A part that was not requested keeps its present value.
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
                    // Turns the pending acceleration into a change of velocity: 10 over a step of
                    // 0.02 adds 0.2. It is cleared afterwards so that it acts once.
                    body.setAngularVelocity(body.getAngularVelocity() + ToBt(b.angularAcceleration * step));
                    body.activate();
                    b.angularAcceleration = Vector3(0.f);
                }
                // Read before the solver changes it. A kinematic body's velocity is known only
                // after the step and is stored in AfterStep.
                b.velocityBeforeStep = ToGlm(body.getLinearVelocity());
            }
            const int layer = Layers::Clamp(b.object->Layer());
            // Layer changes are found by comparison here. The new layer reaches the pair filter
            // only through a new filter group, hence the re-adding.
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
                // Reparented under another body, or out of all bodies. Moving it now would edit
                // the collider list being walked.
                if (FindBody(ct) != &b)
                {
                    rehome.push_back(r);
                    continue;
                }
                if (glm::abs(ct.LossyScale()) != r->shapeScale)
                {
                    // The rebuild recomputes every collider's shape and local pose, so the rest of
                    // this loop can be skipped.
                    MarkBody(b);
                    break;
                }
                r->local = RelativePose(t, ct, c.Center());
                // A solid that can move relative to the body has a compound around it, as the
                // shortcut in BuildBody covers only solids on the body's own object.
                if (!r->trigger && b.compound && r->childIndex >= 0)
                    b.compound->updateChildTransform(r->childIndex, r->local);
            }
            // False when the loop above marked the body. No box update is needed here, as these
            // triggers stay awake and Bullet refreshes awake objects in the step.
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
            // Now below a body, so it has to stop being static. The change waits until the loop is
            // done, because it removes an entry from statics.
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
            // Detach and Attach mark the bodies involved, and the Flush below rebuilds them before
            // the step.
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
            // Reset first, so that a joint skipped further down reports no force.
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
            // Bullet poses carry no scale, so the anchor is scaled by hand. Without a connected
            // body, the connected anchor is a point in world space.
            const btVector3 anchor = pa * ToBt(a->scale * j->m_anchor);
            const btVector3 target = b ? b->body->getWorldTransform() * ToBt(b->scale * j->m_connectedAnchor)
                                       : ToBt(j->m_connectedAnchor);
            const btVector3 d = target - anchor;
            const float distance = d.length();
            // Coinciding ends give no direction to push or pull along, and dividing by the
            // distance would blow up.
            if (distance < 1e-6f)
                continue;
            const btVector3 direction = d / distance;
            // Sorted here, so that limits entered the wrong way round still form a valid range.
            const float lo = std::min(j->m_minDistance, j->m_maxDistance),
                        hi = std::max(j->m_minDistance, j->m_maxDistance);
            // Signed distance outside the range. With limits 1 and 2 and spring 10, a distance of
            // 2.5 gives 0.5 and a pull of 5, while 0.8 gives -0.2 and a push of 2.
            const float stretch = distance > hi ? distance - hi : (distance < lo ? distance - lo : 0.f);
            // The damper works at or beyond a limit and rests strictly between them. With equal
            // limits it is on at every distance.
            const bool active = distance >= hi || distance <= lo;
            const btVector3 ra = anchor - pa.getOrigin();
            const btVector3 rb =
                b ? target - b->body->getWorldTransform().getOrigin() : btVector3(0.f, 0.f, 0.f);
            const btVector3 va = a->body->getVelocityInLocalPoint(ra);
            const btVector3 vb = b ? b->body->getVelocityInLocalPoint(rb) : btVector3(0.f, 0.f, 0.f);
            // Positive when the two ends move apart, so the damper then adds to the pull and
            // resists the motion.
            const float closing = (vb - va).dot(direction);
            const float magnitude = j->m_spring * stretch + (active ? j->m_damper * closing : 0.f);
            const btVector3 force = direction * magnitude;
            if (!a->kinematic)
            {
                // Applied at the anchor's offset from the body's origin, so an off-centre anchor
                // also turns the body. The other end gets the opposite force.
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
            // Sleeping bodies have not moved and are skipped. A kinematic body follows its
            // transform, so it writes back only when a move was requested.
            const bool moved = b.kinematic ? (b.hasMovePosition || b.hasMoveRotation) : body.isActive();
            if (!b.kinematic && moved)
            {
                const btVector3 w = body.getAngularVelocity();
                const float spin = w.length(), limit = b.rigidbody->m_maxAngularVelocity;
                // Scales the vector and keeps its axis: a spin of 20 with a limit of 7 is
                // multiplied by 0.35. A negative limit means no limit.
                if (spin > limit && limit >= 0.f)
                    body.setAngularVelocity(w * (limit / spin));
            }
            if (moved)
            {
                const btTransform& pose = body.getWorldTransform();
                t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
                // Without this the pose just written would look like a move by the game, and the
                // next Sync would teleport the body.
                Rebase(b);
                if (!b.kinematic)
                    for (ColliderRecord* r : b.colliders)
                        if (r->trigger && r->inWorld)
                            r->own->setWorldTransform(pose * r->local);
            }
            // A requested move lasts for one step and has to be asked for again.
            b.hasMovePosition = b.hasMoveRotation = false;
            if (b.kinematic)
                b.velocityBeforeStep = ToGlm(body.getLinearVelocity());
        }
    }
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld()
{
    Impl& m = *m_impl;
    // Constraints refer to the bodies, so they go first. Clearing the components' pointers keeps
    // them from reaching into a destroyed world later.
    for (ConfigurableJoint* j : m.constraints)
    {
        j->Release(m.world);
        j->m_physics = nullptr;
    }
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
    // Runs after Sync, when pending bodies have been built, and before the simulation, so the
    // constraints take part in this step.
    for (ConfigurableJoint* j : m.constraints)
        j->Sync(m.world);
    // Exactly one Bullet step of the engine's fixed step.
    m.world.stepSimulation(step, 0, step);
    m.AfterStep();
    // Contacts are read once the poses are written back, so the reactions see the transforms of
    // this step. Dispatch comes last, when the loops over the records are finished.
    m.tracker.Scan(m.dispatcher);
    m.tracker.Dispatch();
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
    // The negated comparison also turns away a NaN distance. The caller's hit is left unchanged on
    // this and every other miss.
    if (!(maxDistance > 0.f) || direction == Vector3(0.f))
        return false;
    // Builds what is pending but does not look for moved transforms; SyncTransforms does that
    // between steps.
    m_impl->Flush();
    // The cap keeps the end point finite when no limit is given. The hit distance is then the
    // fraction of this reach: 0.25 of 100 is 25.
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
    // A sphere without a size is treated as a ray, with the same distance and mask rules.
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
    // This is how far the centre travelled, not the distance to the hit point. A sphere of radius
    // 0.5 sent straight at a wall 10 away reports about 9.5.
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
        // When the counter wraps to 0, old stamps could match new queries and hide colliders. All
        // are reset and counting resumes at 1.
        for (auto& r : m_impl->colliders)
            r->queryStamp = 0;
        m_impl->queryStamp = 1;
    }
    // Results are appended to the caller's vector, and the count returned covers this call alone.
    OverlapCallback cb(query, results, m_impl->queryStamp, mask, triggers);
    m_impl->world.contactTest(&query, cb);
    return cb.found;
}

void PhysicsWorld::SyncTransforms()
{
    // Sync turns pending angular acceleration into velocity, so it needs a step length even when
    // nothing is simulated.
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
    // A constraint must leave Bullet before a body it holds is freed.
    if (const BodyRecord* b = body.m_record)
        for (ConfigurableJoint* j : m_impl->constraints)
            if (j->Holds(b->body.get()))
                j->Release(m_impl->world);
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
    // A dirty or absent body is skipped, because its next build applies the settings anyway.
    if (b && b->body && b->inWorld && !b->dirty)
        m_impl->ApplySettings(*b);
}

btRigidBody* PhysicsWorld::LiveBody(const Rigidbody& body)
{
    BodyRecord* b = body.m_record;
    if (!b)
        return nullptr;
    // A dirty body is out of the world, or not yet created, so it is built before its pointer is
    // handed out. The result is null for a component without a record.
    if (b->dirty)
        m_impl->Flush();
    return b->body.get();
}

void PhysicsWorld::TeleportBody(Rigidbody& body, const Vector3& position, const Quaternion& rotation)
{
    Transform& t = body.GetTransform();
    // The transform is set first, so the new pose holds even without a record and a pending build
    // picks it up.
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
    // Marks the new pose as known, so that the next Sync does not teleport the body a second time.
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

void PhysicsWorld::AddConstraint(ConfigurableJoint& joint)
{
    if (joint.m_physics)
        return;
    m_impl->constraints.push_back(&joint);
    joint.m_physics = this;
}

void PhysicsWorld::RemoveConstraint(ConfigurableJoint& joint)
{
    // The Bullet constraint leaves the world before the joint is forgotten, since PhysicsWorld
    // could no longer reach it afterwards.
    joint.Release(m_impl->world);
    auto& list = m_impl->constraints;
    list.erase(std::remove(list.begin(), list.end(), &joint), list.end());
    joint.m_physics = nullptr;
}
} // namespace Platform
