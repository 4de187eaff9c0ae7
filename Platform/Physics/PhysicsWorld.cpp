#include "Platform/Physics/PhysicsWorld.h"

#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorldImpl.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SpringJoint.h"

#include <algorithm>

namespace Platform
{
using PhysicsBullet::Pose;
using PhysicsBullet::ToBt;
using PhysicsBullet::ToGlm;

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld()
{
    Impl& m = *m_impl;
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

void PhysicsWorld::AddConstraint(ConfigurableJoint& joint)
{
    if (joint.m_physics)
        return;
    m_impl->constraints.push_back(&joint);
    joint.m_physics = this;
}

void PhysicsWorld::RemoveConstraint(ConfigurableJoint& joint)
{
    joint.Release(m_impl->world);
    auto& list = m_impl->constraints;
    list.erase(std::remove(list.begin(), list.end(), &joint), list.end());
    joint.m_physics = nullptr;
}
} // namespace Platform
