#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorldImpl.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SpringJoint.h"

#include <glm/common.hpp>

namespace Platform
{
using PhysicsBullet::Pose;
using PhysicsBullet::PoseOf;
using PhysicsBullet::RelativePose;
using PhysicsBullet::ToBt;
using PhysicsBullet::ToGlm;

namespace
{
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
} // namespace

void PhysicsWorld::Impl::PrefetchBody(size_t i) const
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

void PhysicsWorld::Impl::Sync(float step)
{
    watch.NextPass();
    Flush();
    for (size_t i = 0; i < bodies.size(); ++i)
    {
        PrefetchBody(i);
        BodyRecord& b = *bodies[i];
        if (b.inWorld)
            SyncBody(b, step);
    }
    SyncStatics();
    RehomeColliders();
    Flush();
}

void PhysicsWorld::Impl::SyncBody(BodyRecord& b, float step)
{
    const bool moved = BodyMoved(b);
    if (moved && glm::abs(b.transform->LossyScale()) != b.scale)
    {
        MarkBody(b); // rebuilt by the closing Flush, at the transform's pose
        return;
    }
    if (b.kinematic)
        FollowKinematic(b, moved);
    else
        MoveDynamic(b, moved, step);
    RefreshLayers(b);
    MoveChildColliders(b);
    if (b.inWorld)
        for (ColliderRecord* r : b.colliders)
            if (r->trigger && r->inWorld)
                r->own->setWorldTransform(b.body->getWorldTransform() * r->local);
}

/// A kinematic body goes to its transform's pose, or the MovePosition / MoveRotation target.
void PhysicsWorld::Impl::FollowKinematic(BodyRecord& b, bool moved)
{
    btRigidBody& body = *b.body;
    btTransform target = body.getWorldTransform();
    if (moved)
        target = Pose(b.transform->Position(), b.transform->Rotation());
    if (b.hasMovePosition)
        target.setOrigin(ToBt(b.movePosition));
    if (b.hasMoveRotation)
        target.setRotation(ToBt(b.moveRotation));
    // Bullet gives the body the velocity of the move from its previous pose.
    body.setWorldTransform(target);
}

/// A dynamic body the game moved is teleported there; then MovePosition / MoveRotation and the
/// angular acceleration asked for since the last step.
void PhysicsWorld::Impl::MoveDynamic(BodyRecord& b, bool moved, float step)
{
    btRigidBody& body = *b.body;
    if (moved)
        Teleport(b, Pose(b.transform->Position(), b.transform->Rotation()));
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

/// The body and its triggers are filtered anew when their objects changed layer.
void PhysicsWorld::Impl::RefreshLayers(BodyRecord& b)
{
    const int layer = Layers::Clamp(b.object->Layer());
    if (layer != b.owner.layer)
    {
        b.owner.layer = layer;
        Readd(*b.body);
    }
    for (ColliderRecord* r : b.colliders)
    {
        if (!r->trigger || !r->inWorld)
            continue;
        const int triggerLayer = Layers::Clamp(r->object->Layer());
        if (triggerLayer != r->owner.layer)
        {
            r->owner.layer = triggerLayer;
            Readd(*r->own);
        }
    }
}

/// Colliders on child objects that moved take their new place in the body, leave it for a
/// nearer body, or have the body rebuilt when their scale changed.
void PhysicsWorld::Impl::MoveChildColliders(BodyRecord& b)
{
    const Transform& t = *b.transform;
    for (ColliderRecord* r : b.colliders)
    {
        if (r->onBodyObject || !watch.MovedBelow(r->watch, &t))
            continue;
        const Transform& ct = *r->transform;
        if (FindBody(ct) != &b)
        {
            rehome.push_back(r);
            continue;
        }
        if (glm::abs(ct.LossyScale()) != r->shapeScale)
        {
            MarkBody(b);
            return;
        }
        r->local = RelativePose(t, ct, r->collider->Center());
        if (!r->trigger && b.compound && r->childIndex >= 0)
            b.compound->updateChildTransform(r->childIndex, r->local);
    }
}

/// Moved static colliders follow their transforms (waking what they leave and what they meet),
/// join a body now above them, or are rebuilt at a new scale; changed layers are filtered anew.
void PhysicsWorld::Impl::SyncStatics()
{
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
}

/// Colliders whose nearest body changed move over to it (or become static).
void PhysicsWorld::Impl::RehomeColliders()
{
    if (rehome.empty())
        return;
    std::vector<ColliderRecord*> moving;
    moving.swap(rehome);
    for (ColliderRecord* r : moving)
    {
        Detach(*r);
        Attach(*r, FindBody(r->collider->GetTransform()));
    }
}

void PhysicsWorld::Impl::ApplyJoints()
{
    for (SpringJoint* j : joints)
    {
        j->m_currentForce = Vector3(0.f);
        Rigidbody* own = j->GetGameObject().GetComponent<Rigidbody>();
        if (!own && !j->m_missingBodyLogged)
        {
            Log::Warning("SpringJoint on " + j->GetGameObject().Name() + " has no Rigidbody on its object");
            j->m_missingBodyLogged = true;
        }
        BodyRecord* a = RecordOf(own);
        if (!a || !a->inWorld)
            continue;
        Rigidbody* connected = j->ConnectedBody();
        BodyRecord* b = RecordOf(connected);
        if (connected && (!b || !b->inWorld))
            continue; // the connected body is out of the world: the spring rests
        j->Push(*a, b);
    }
}

void PhysicsWorld::Impl::AfterStep()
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

void PhysicsWorld::PhysicsStep(World& world, float step)
{
    Impl& m = *m_impl;
    m.Adopt(world);
    m.Sync(step);
    m.ApplyJoints();
    for (ConfigurableJoint* j : m.constraints)
        j->Sync(m.world);
    // Exactly one Bullet step of the engine's fixed step.
    m.world.stepSimulation(step, 0, step);
    m.AfterStep();
    m.tracker.Scan(m.dispatcher);
    m.tracker.Dispatch();
}

void PhysicsWorld::SyncTransforms()
{
    m_impl->Sync(TimeState::FixedStep);
}
} // namespace Platform
