/*
 * Pins two Bullet bodies together at an anchor and limits their relative turn. Changing the
 * connected body or anchor only raises m_rebuild, and Sync later replaces the constraint; angular
 * limits go straight to a live constraint. Sync also drops the constraint when a body is no longer
 * available, and Release takes it out of the world before freeing it.
 */
#include "Platform/Physics/ConfigurableJoint.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/constants.hpp>

namespace Platform
{
namespace
{
btVector3 Radians(const Vector3& degrees)
{
    const Vector3 r = glm::radians(degrees);
    return btVector3(r.x, r.y, r.z);
}

/// The Bullet body of `rb` when it is in the physics world now.
btRigidBody* InWorld(Rigidbody* rb, btRigidBody* live)
{
    return rb && live && rb->IsActiveAndEnabled() ? live : nullptr;
}
} // namespace

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint()
{
    if (m_physics)
        m_physics->RemoveConstraint(*this);
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body)
{
    m_connected = Handle<Rigidbody>(body);
    m_rebuild = true;
}

void ConfigurableJoint::SetAnchor(const Vector3& localAnchor)
{
    m_anchor = localAnchor;
    m_rebuild = true;
}

void ConfigurableJoint::SetAngularLimits(const Vector3& lowDegrees, const Vector3& highDegrees)
{
    m_low = lowDegrees;
    m_high = highDegrees;
    ApplyLimits();
}

void ConfigurableJoint::SetHinge(float lowDegrees, float highDegrees)
{
    // Y and Z get equal limits of 0, which locks them and leaves X to turn.
    SetAngularLimits(Vector3(lowDegrees, 0.f, 0.f), Vector3(highDegrees, 0.f, 0.f));
}

void ConfigurableJoint::SetConeTwist(float swingDegrees, float twistDegrees)
{
    // Swing 30 and twist 20 give limits from (-20, -30, -30) to (20, 30, 30).
    SetAngularLimits(Vector3(-twistDegrees, -swingDegrees, -swingDegrees),
                     Vector3(twistDegrees, swingDegrees, swingDegrees));
}

void ConfigurableJoint::ApplyLimits()
{
    // Without a constraint the stored limits simply wait; Sync calls this again after building
    // one.
    if (!m_constraint)
        return;
    m_constraint->setAngularLowerLimit(Radians(m_low));
    m_constraint->setAngularUpperLimit(Radians(m_high));
}

Vector3 ConfigurableJoint::CurrentAngles() const
{
    if (!m_constraint)
        return Vector3(0.f);
    // Refreshes the angles from the bodies' present placement; getAngle only returns what was last
    // calculated.
    m_constraint->calculateTransforms();
    return glm::degrees(
        Vector3(m_constraint->getAngle(0), m_constraint->getAngle(1), m_constraint->getAngle(2)));
}

bool ConfigurableJoint::Holds(const btRigidBody* body) const
{
    return m_constraint && body && (body == m_bodyA || body == m_bodyB);
}

void ConfigurableJoint::Release(btDiscreteDynamicsWorld& world)
{
    if (!m_constraint)
        return;
    // The world keeps a raw pointer, so it must let go before the constraint is destroyed.
    world.removeConstraint(m_constraint.get());
    m_constraint.reset();
    m_bodyA = m_bodyB = nullptr;
}

void ConfigurableJoint::Sync(btDiscreteDynamicsWorld& world)
{
    Rigidbody* own = GetGameObject().GetComponent<Rigidbody>();
    if (!own && !m_missingBodyLogged)
    {
        Log::Warning("ConfigurableJoint on " + GetGameObject().Name() + " has no Rigidbody on its object");
        m_missingBodyLogged = true;
    }
    // Live is asked only when the record exists and is in the world; otherwise a is null and the
    // joint is not ready.
    btRigidBody* a = InWorld(own, own && own->m_record && own->m_record->inWorld ? own->Live() : nullptr);
    Rigidbody* connected = m_connected.Get();
    btRigidBody* b =
        connected ? InWorld(connected,
                            connected->m_record && connected->m_record->inWorld ? connected->Live() : nullptr)
                  : &btTypedConstraint::getFixedBody();
    // A body connected to itself is refused, as a constraint needs two different bodies.
    const bool ready = a && b && a != b;
    if (m_constraint && (!ready || m_rebuild || a != m_bodyA || b != m_bodyB))
        Release(world);
    // Cleared even when not ready: a later build reads the current anchor and connected body
    // anyway.
    m_rebuild = false;
    if (!ready || m_constraint)
        return;

    btTransform inA;
    inA.setIdentity();
    // Bullet's body frames carry no scale, so it is applied here: anchor (0, 1, 0) at scale 2
    // becomes (0, 2, 0).
    const Vector3 anchor = glm::abs(GetTransform().LossyScale()) * m_anchor;
    inA.setOrigin(btVector3(anchor.x, anchor.y, anchor.z));
    // Expresses A's joint frame in B's space, so both frames coincide in the world now. The
    // present placement thus becomes the zero from which the angles are measured.
    const btTransform inB = b->getWorldTransform().inverse() * a->getWorldTransform() * inA;
    m_constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a, *b, inA, inB, RO_XYZ);
    // Equal limits of 0 lock all three linear axes, which holds the anchor points together.
    m_constraint->setLinearLowerLimit(btVector3(0.f, 0.f, 0.f));
    m_constraint->setLinearUpperLimit(btVector3(0.f, 0.f, 0.f));
    m_bodyA = a;
    m_bodyB = b;
    ApplyLimits();
    // Passing true turns off collisions between the two joined bodies, which would otherwise push
    // against the joint where they overlap.
    world.addConstraint(m_constraint.get(), true);
}

void ConfigurableJoint::OnEnable()
{
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetGameObject().GetWorld()))
        physics->AddConstraint(*this);
}

void ConfigurableJoint::OnDisable()
{
    if (m_physics)
        m_physics->RemoveConstraint(*this);
}

void ConfigurableJoint::OnDestroy()
{
    if (m_physics)
        m_physics->RemoveConstraint(*this);
}
} // namespace Platform
