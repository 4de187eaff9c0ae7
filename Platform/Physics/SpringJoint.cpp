/*
 * Pulls or pushes two anchor points with an explicit spring and damper force. The setters store
 * clamped settings, and Configure derives the connected anchor while the joint has a physics
 * world. Push then reads all of that and applies equal and opposite forces through Bullet. The
 * joint is added on enable, and removed on disable, on destroy and in the destructor, whenever
 * m_physics is set.
 */
#include "Platform/Physics/SpringJoint.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>

namespace Platform
{
SpringJoint::~SpringJoint()
{
    if (m_physics)
        m_physics->RemoveJoint(*this);
}

void SpringJoint::SetConnectedBody(Rigidbody* body)
{
    m_connected = Handle<Rigidbody>(body);
    Configure();
}

void SpringJoint::SetAnchor(const Vector3& localAnchor)
{
    m_anchor = localAnchor;
    Configure();
}

void SpringJoint::SetConnectedAnchor(const Vector3& anchor)
{
    m_connectedAnchor = anchor;
    m_autoConfigure = false;
}

void SpringJoint::SetAutoConfigureConnectedAnchor(bool automatic)
{
    m_autoConfigure = automatic;
    Configure();
}

void SpringJoint::SetSpring(float spring)
{
    // Written as a greater-than test, so NaN becomes 0 as well as negative values.
    m_spring = spring > 0.f ? spring : 0.f;
}
void SpringJoint::SetDamper(float damper)
{
    m_damper = damper > 0.f ? damper : 0.f;
}
void SpringJoint::SetMinDistance(float distance)
{
    m_minDistance = distance > 0.f ? distance : 0.f;
}
void SpringJoint::SetMaxDistance(float distance)
{
    m_maxDistance = distance > 0.f ? distance : 0.f;
}

void SpringJoint::SetRestDistance(float distance)
{
    SetMinDistance(distance);
    SetMaxDistance(distance);
}

void SpringJoint::Configure()
{
    if (!m_autoConfigure || !m_physics)
        return;
    const Vector3 anchor = GetTransform().TransformPoint(m_anchor);
    const Rigidbody* connected = m_connected.Get();
    // The connected anchor goes into the body's local space, so it follows that body later;
    // without a body it stays a world point.
    m_connectedAnchor = connected ? connected->GetTransform().InverseTransformPoint(anchor) : anchor;
}

void SpringJoint::Push(BodyRecord& own, BodyRecord* connected)
{
    using PhysicsBullet::ToBt;
    BodyRecord* a = &own;
    BodyRecord* b = connected;
    const btTransform& pa = a->body->getWorldTransform();
    // Bullet's body transform holds no scale, so the local anchor is scaled first.
    const btVector3 anchor = pa * ToBt(a->scale * m_anchor);
    const btVector3 target =
        b ? b->body->getWorldTransform() * ToBt(b->scale * m_connectedAnchor) : ToBt(m_connectedAnchor);
    const btVector3 d = target - anchor;
    const float distance = d.length();
    if (distance < 1e-6f)
        return;
    const btVector3 direction = d / distance;
    // The limits may be set in either order, so they are sorted here.
    const float lo = std::min(m_minDistance, m_maxDistance), hi = std::max(m_minDistance, m_maxDistance);
    // With limits 1 and 2, a distance of 2.5 gives 0.5 and one of 0.4 gives -0.6; at spring 10
    // that is a 5 N pull or a 6 N push.
    const float stretch = distance > hi ? distance - hi : (distance < lo ? distance - lo : 0.f);
    // Counts the limits themselves, so with equal limits the damper still works at exactly the
    // rest distance.
    const bool active = distance >= hi || distance <= lo;
    const btVector3 ra = anchor - pa.getOrigin();
    const btVector3 rb = b ? target - b->body->getWorldTransform().getOrigin() : btVector3(0.f, 0.f, 0.f);
    const btVector3 va = a->body->getVelocityInLocalPoint(ra);
    const btVector3 vb = b ? b->body->getVelocityInLocalPoint(rb) : btVector3(0.f, 0.f, 0.f);
    // Positive while the anchors move apart, so the damper then adds to the pull.
    const float closing = (vb - va).dot(direction);
    const float magnitude = m_spring * stretch + (active ? m_damper * closing : 0.f);
    const btVector3 force = direction * magnitude;
    if (!a->kinematic)
    {
        a->body->applyForce(force, ra);
        // Bullet does not integrate a sleeping body, so it is woken to feel the force.
        a->body->activate();
    }
    if (b && !b->kinematic)
    {
        b->body->applyForce(-force, rb);
        b->body->activate();
    }
    m_currentForce = PhysicsBullet::ToGlm(force);
}

void SpringJoint::OnEnable()
{
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetGameObject().GetWorld()))
        physics->AddJoint(*this);
}

void SpringJoint::OnDisable()
{
    if (m_physics)
        m_physics->RemoveJoint(*this);
}

void SpringJoint::OnDestroy()
{
    if (m_physics)
        m_physics->RemoveJoint(*this);
}
} // namespace Platform
