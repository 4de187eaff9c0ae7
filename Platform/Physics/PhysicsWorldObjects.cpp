/*
 * Builds, moves and takes out the Bullet objects behind the collider and body records. MarkBody
 * and MarkCollider take an outdated object out of the world and queue its record; Flush later
 * builds what is queued, bodies first. BuildBody gathers a body's solid colliders into one shape
 * and gives its triggers objects of their own, while BuildStatic serves a collider without a body.
 * Bullet only points at the shapes, so an object leaves the world before its shape is replaced.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorldImpl.h"
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Platform
{
using PhysicsBullet::OwnerOf;
using PhysicsBullet::Pose;
using PhysicsBullet::PoseOf;
using PhysicsBullet::RelativePose;
using PhysicsBullet::ToBt;
using PhysicsBullet::ToGlm;

namespace
{
constexpr float DefaultFriction = 0.6f;
constexpr float LinearSlop = 0.005f;
// Fraction of the inscribed radius used for the swept sphere, so it stays inside the shape.
constexpr float SweptSphereFraction = 0.9f;

/// Bullet scales velocity by (1 - d)^dt each step; drag as game engines define it by
/// 1 / (1 + drag × dt). The d that matches at the fixed step.
float BulletDamping(float drag)
{
    // With a step of 0.02 s, a drag of 1 should keep 1 / 1.02 = 0.98 of the velocity per step.
    // Raised to the power of 1 / 0.02 = 50 that is about 0.37, so d is about 0.63.
    const float dt = TimeState::FixedStep;
    if (!(drag > 0.f))
        return 0.f;
    return std::clamp(1.f - std::pow(1.f / (1.f + drag * dt), 1.f / dt), 0.f, 1.f);
}
} // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : self(&owner)
{
    world.setGravity(btVector3(0.f, -9.81f, 0.f));
    // With a callback set, Bullet asks it about new pairs instead of testing groups and masks.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static objects sleep; the ones that move get their box updated by hand.
    world.setForceUpdateAllAabbs(false);
    // Resting contacts keep a few millimetres of overlap: at exactly zero the boxes of a
    // compound body's parts only just touch and Bullet drops their contact every so often.
    world.getSolverInfo().m_linearSlop = LinearSlop;
    matrixVersion = Layers::MatrixVersion();
}

void PhysicsWorld::Impl::RemoveOwnObject(ColliderRecord& r)
{
    if (r.own && r.inWorld)
        world.removeCollisionObject(r.own.get());
    r.inWorld = false;
    if (r.staticSlot != NoSlot)
    {
        const size_t slot = r.staticSlot;
        // The last entry fills the gap and its record learns the new slot: taking out slot 0 of
        // three moves entry 2 there.
        if (slot + 1 != statics.size())
        {
            statics[slot] = statics.back();
            statics[slot].record->staticSlot = slot;
        }
        statics.pop_back();
        r.staticSlot = NoSlot;
    }
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRecord& b)
{
    if (b.body && b.inWorld)
        world.removeRigidBody(b.body.get());
    b.inWorld = false;
    for (ColliderRecord* r : b.colliders)
        RemoveOwnObject(*r);
}

// The object's user pointer must be set before this, as the filter group is worked out from the
// owner behind it.
void PhysicsWorld::Impl::Add(btCollisionObject& object)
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

void PhysicsWorld::Impl::Readd(btCollisionObject& object)
{
    if (btRigidBody* body = btRigidBody::upcast(&object))
        world.removeRigidBody(body);
    else
        world.removeCollisionObject(&object);
    Add(object);
}

// The body leaves the world at once, so nothing meets its outdated shape before Flush. The flag
// keeps it from being queued twice.
void PhysicsWorld::Impl::MarkBody(BodyRecord& b)
{
    RemoveBodyFromWorld(b);
    if (!b.dirty)
    {
        b.dirty = true;
        dirtyBodies.push_back(&b);
    }
}

void PhysicsWorld::Impl::MarkCollider(ColliderRecord& r)
{
    RemoveOwnObject(r);
    if (!r.dirty)
    {
        r.dirty = true;
        dirtyColliders.push_back(&r);
    }
}

// Bullet skips pairs in which neither object is active, so a body asleep beside a new static
// collider would not notice it.
void PhysicsWorld::Impl::Wake(const btCollisionObject& object)
{
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    WakeCallback wake;
    broadphase.aabbTest(lo, hi, wake);
}

// The shape is reused while the scale is exactly the same. Callers take the object out of the
// world first, as Bullet may still point at the shape replaced here.
void PhysicsWorld::Impl::EnsureShape(ColliderRecord& r, const Vector3& scale)
{
    if (r.shape && scale == r.shapeScale)
        return;
    r.shape = r.collider->CreateShape(scale);
    r.shapeScale = scale;
    r.innerRadius = r.collider->InnerRadius(scale);
}

// Reads b.kinematic and b.innerRadius, which BuildBody sets beforehand. BuildBody calls it after
// Add, because addRigidBody gives world gravity to a dynamic body whose BT_DISABLE_WORLD_GRAVITY
// flag is not yet set.
void PhysicsWorld::Impl::ApplySettings(BodyRecord& b)
{
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    body.setDamping(BulletDamping(rb.m_drag), BulletDamping(rb.m_angularDrag));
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
    // Bullet sweeps a body only when a step carries it farther than the threshold: with an inner
    // radius of 0.5, longer moves are swept with a sphere of 0.45. A threshold of 0 turns the
    // sweep off.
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

// Bullet's no-response flag holds for a whole object, so a trigger cannot be a child of the body's
// compound. Needs r.shape and r.local, which BuildBody fills in first.
void PhysicsWorld::Impl::BuildAttachedTrigger(BodyRecord& b, ColliderRecord& r, const btTransform& bodyPose)
{
    if (!r.own)
        r.own = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.own;
    o.setCollisionShape(r.shape.get());
    o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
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

void PhysicsWorld::Impl::BuildBody(BodyRecord& b)
{
    Rigidbody& rb = *b.rigidbody;
    Transform& t = rb.GetTransform();
    RemoveBodyFromWorld(b);
    // A rebuild reconfigures the same btRigidBody, so it goes on with the velocities Bullet has;
    // only a new one takes those stored in the component.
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
            // The smallest solid decides: 0.5 and 0.2 give 0.2. The first is taken as it is, since
            // a minimum with the starting 0 would stay 0.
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
    // A bare shape sits exactly at the body's origin, so this fits only a single collider on the
    // body's own object without a centre offset. For a compound, owner.collider stays null and
    // childIndex ties each child to its record.
    if (b.solids.size() == 1 && b.solids[0]->onBodyObject && b.solids[0]->collider->Center() == Vector3(0.f))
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
        // A ball's inertia is 0.4 × mass × radius², here 0.4 × 0.25 = 0.1 × mass. Zero would tell
        // Bullet that the body cannot turn.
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
    for (const ColliderRecord* solid : b.solids)
        bounciness = std::max(bounciness, solid->collider->Bounciness());
    body.setRestitution(bounciness);
    // setMassProps marks a body of mass 0 as static, so both flags are cleared before the right
    // one is set.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between this and the world
    // transform. Left behind, a jump of 10 m would count as 500 m/s at a step of 0.02 s.
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
    if (kinematic)
    {
        body.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
        body.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    }
    Add(body);
    // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, which a body that was
    // kinematic until now still has.
    body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0.f);
    ApplySettings(b);
    b.inWorld = true;
    b.dirty = false;
    for (ColliderRecord* r : b.colliders)
        if (r->trigger)
            BuildAttachedTrigger(b, *r, pose);
}

void PhysicsWorld::Impl::BuildStatic(ColliderRecord& r)
{
    Collider& c = *r.collider;
    Transform& t = c.GetTransform();
    // Also gives up the old slot in statics, or the collider would be listed twice.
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
    r.staticSlot = statics.size();
    statics.push_back({&r, r.object, r.transform, r.watch, r.owner.layer});
    Wake(o);
}

// Local values do not change when a parent moves, so the parent gets a watch of its own.
void PhysicsWorld::Impl::Rebase(BodyRecord& b)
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

// A move of the body's own transform is reported once, as the new placement is remembered here.
// The comparison is exact, so the smallest change counts.
bool PhysicsWorld::Impl::BodyMoved(BodyRecord& b)
{
    const Transform& t = *b.transform;
    const bool parentMoved = b.parentWatch != TransformWatch::None && watch.Moved(b.parentWatch);
    if (!parentMoved && t.Parent() == b.parent && t.LocalPosition() == b.localPosition &&
        t.LocalRotation() == b.localRotation && t.LocalScale() == b.localScale)
        return false;
    Rebase(b);
    return true;
}

// Velocities stay as they are. The box is updated by hand so that a query before the next step
// finds the body at its new place.
void PhysicsWorld::Impl::Teleport(BodyRecord& b, const btTransform& pose)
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

void PhysicsWorld::Impl::FollowBody(BodyRecord& b)
{
    const btTransform& pose = b.body->getWorldTransform();
    for (ColliderRecord* r : b.colliders)
        if (r->trigger && r->inWorld)
        {
            r->own->setWorldTransform(pose * r->local);
            world.updateSingleAabb(r->own.get());
        }
}

void PhysicsWorld::Impl::Flush()
{
    // Bullet filters a pair when its boxes begin to overlap, so existing pairs would ignore a
    // changed matrix until they parted.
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
        // Swapped out first, so that whatever is marked during a build goes into a fresh list for
        // the next round instead of changing the one being walked.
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
            // A collider that joined a body after it was queued is built with that body; here only
            // its flag is cleared.
            r->dirty = false;
            if (!r->body)
                BuildStatic(*r);
        }
    }
}
} // namespace Platform
