#include "Platform/Physics/SpringJoint.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"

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
    m_connectedAnchor = connected ? connected->GetTransform().InverseTransformPoint(anchor) : anchor;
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
