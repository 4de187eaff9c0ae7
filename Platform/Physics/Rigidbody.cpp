/*
 * Backs a Rigidbody component with a Bullet body owned by the PhysicsWorld it is registered in.
 * Setters store their value in the component first and then notify the world, so settings made
 * without a world are kept. Motion calls reach the Bullet body through Live(), while MovePosition,
 * MoveRotation and angular acceleration wait in the body's record for the next sync. Without a
 * live body, reads fall back to the stored velocities or the transform. Enabling registers the
 * body; disabling, destroying and the destructor take it out.
 */
#include "Platform/Physics/Rigidbody.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace Platform
{
using PhysicsBullet::ToBt;
using PhysicsBullet::ToGlm;

namespace
{
// Bullet's axis factors hold the solver only; velocities set by code are masked here too.
Vector3 Linear(RigidbodyConstraints c, const Vector3& v)
{
    // With only FreezePositionY set, (1, 2, 3) becomes (1, 0, 3).
    return Vector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.f : v.x,
                   HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.f : v.y,
                   HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.f : v.z);
}
Vector3 Angular(RigidbodyConstraints c, const Vector3& v)
{
    return Vector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.f : v.x,
                   HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.f : v.y,
                   HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.f : v.z);
}
} // namespace

Rigidbody::~Rigidbody()
{
    if (m_physics)
        m_physics->RemoveBody(*this);
}

// LiveBody builds whatever is pending first, so even a plain getter such as Velocity() can cause
// building work in the world.
btRigidBody* Rigidbody::Live() const
{
    return m_physics ? m_physics->LiveBody(*this) : nullptr;
}

void Rigidbody::SetMass(float mass)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative masses.
    if (!(mass > 0.f))
    {
        Log::Warning("Rigidbody on " + GetGameObject().Name() + " cannot have mass " + std::to_string(mass));
        return;
    }
    // An unchanged mass returns early because BodyChanged has the whole body rebuilt.
    if (mass == m_mass)
        return;
    m_mass = mass;
    if (m_physics)
        m_physics->BodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    if (kinematic == m_isKinematic)
        return;
    m_isKinematic = kinematic;
    if (m_physics)
        m_physics->BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    if (useGravity == m_useGravity)
        return;
    m_useGravity = useGravity;
    if (m_physics)
        m_physics->BodySettingsChanged(*this);
}

void Rigidbody::SetDrag(float drag)
{
    // Negative drag and NaN both end up as 0, since neither compares greater than 0.
    m_drag = drag > 0.f ? drag : 0.f;
    if (m_physics)
        m_physics->BodySettingsChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag)
{
    m_angularDrag = drag > 0.f ? drag : 0.f;
    if (m_physics)
        m_physics->BodySettingsChanged(*this);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond)
{
    // The world needs no notice: AfterStep reads this limit after each step and scales down the
    // spin of active dynamic bodies. A spin of 14 under a limit of 7 is multiplied by 0.5; a limit
    // of 0 stops the rotation.
    m_maxAngularVelocity = radiansPerSecond > 0.f ? radiansPerSecond : 0.f;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints)
{
    if (constraints == m_constraints)
        return;
    m_constraints = constraints;
    if (m_physics)
        m_physics->BodySettingsChanged(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode)
{
    if (mode == m_detection)
        return;
    m_detection = mode;
    if (m_physics)
        m_physics->BodySettingsChanged(*this);
}

Vector3 Rigidbody::Velocity() const
{
    if (btRigidBody* body = Live())
        return ToGlm(body->getLinearVelocity());
    return m_velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity)
{
    if (m_isKinematic)
        return;
    // Stored even when there is no Bullet body, so that Velocity() can still return it.
    m_velocity = Linear(m_constraints, velocity);
    if (btRigidBody* body = Live())
    {
        body->setLinearVelocity(ToBt(m_velocity));
        // Setting a velocity does not wake a sleeping Bullet body; without this it would stay
        // where it is.
        body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const
{
    if (btRigidBody* body = Live())
        return ToGlm(body->getAngularVelocity());
    return m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond)
{
    if (m_isKinematic)
        return;
    m_angularVelocity = Angular(m_constraints, radiansPerSecond);
    if (btRigidBody* body = Live())
    {
        body->setAngularVelocity(ToBt(m_angularVelocity));
        body->activate(true);
    }
}

Vector3 Rigidbody::Position() const
{
    if (btRigidBody* body = Live())
        return ToGlm(body->getWorldTransform().getOrigin());
    return GetTransform().Position();
}

void Rigidbody::SetPosition(const Vector3& position)
{
    // TeleportBody takes a whole pose, so the current rotation is passed along unchanged.
    if (m_physics)
        m_physics->TeleportBody(*this, position, Rotation());
    else
        GetTransform().SetPosition(position);
}

Quaternion Rigidbody::Rotation() const
{
    if (btRigidBody* body = Live())
    {
        // Copied member by member because Bullet's constructor takes w last while glm's usually
        // takes it first.
        const btQuaternion q = body->getWorldTransform().getRotation();
        Quaternion r;
        r.x = q.x();
        r.y = q.y();
        r.z = q.z();
        r.w = q.w();
        return r;
    }
    return GetTransform().Rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation)
{
    if (m_physics)
        m_physics->TeleportBody(*this, Position(), rotation);
    else
        GetTransform().SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position)
{
    if (!m_record)
    {
        GetTransform().SetPosition(position);
        return;
    }
    // The target waits for the next sync: a kinematic body is moved there and gets the velocity of
    // that move, a dynamic one is teleported. A later call before then replaces it, and AfterStep
    // clears the flag.
    m_record->hasMovePosition = true;
    m_record->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation)
{
    if (!m_record)
    {
        GetTransform().SetRotation(rotation);
        return;
    }
    m_record->hasMoveRotation = true;
    // Normalizing keeps scale out of the stored target; glm turns a zero quaternion into the
    // identity.
    m_record->moveRotation = glm::normalize(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (m_isKinematic)
        return;
    btRigidBody* body = Live();
    if (!body)
        return;
    switch (mode)
    {
    case ForceMode::Force:
        body->applyCentralForce(ToBt(force));
        break;
    case ForceMode::Acceleration:
        // Multiplying by the mass cancels Bullet's division by it: an acceleration of 2 on a mass
        // of 5 becomes a force of 10.
        body->applyCentralForce(ToBt(force * m_mass));
        break;
    case ForceMode::Impulse:
        body->applyCentralImpulse(ToBt(force));
        break;
    case ForceMode::VelocityChange:
        // Writing the velocity bypasses Bullet's axis factors, hence the mask, which forces and
        // impulses do not need.
        body->setLinearVelocity(body->getLinearVelocity() + ToBt(Linear(m_constraints, force)));
        break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    if (m_isKinematic)
        return;
    btRigidBody* body = Live();
    if (!body)
        return;
    switch (mode)
    {
    case ForceMode::Force:
        body->applyTorque(ToBt(torque));
        break;
    case ForceMode::Acceleration:
        // Summed in the record rather than turned into a torque, which would need the inertia.
        // MoveDynamic adds the sum times the step to the angular velocity and resets it: 4 over a
        // step of 0.02 adds 0.08.
        m_record->angularAcceleration += Angular(m_constraints, torque);
        break;
    case ForceMode::Impulse:
        body->applyTorqueImpulse(ToBt(torque));
        break;
    case ForceMode::VelocityChange:
        body->setAngularVelocity(body->getAngularVelocity() + ToBt(Angular(m_constraints, torque)));
        break;
    }
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    if (m_isKinematic)
        return;
    btRigidBody* body = Live();
    if (!body)
        return;
    // Bullet expects the point relative to the body's origin, in world axes: a body at (1, 0, 0)
    // pushed at (1, 2, 0) has the arm (0, 2, 0).
    const btVector3 arm = ToBt(position) - body->getWorldTransform().getOrigin();
    switch (mode)
    {
    case ForceMode::Force:
        body->applyForce(ToBt(force), arm);
        break;
    case ForceMode::Acceleration:
        body->applyForce(ToBt(force * m_mass), arm);
        break;
    case ForceMode::Impulse:
        body->applyImpulse(ToBt(force), arm);
        break;
    case ForceMode::VelocityChange:
        // An impulse of change times mass alters the linear velocity by exactly the change,
        // whatever the mass; the spin it causes still depends on the arm and the inertia.
        body->applyImpulse(ToBt(force * m_mass), arm);
        break;
    }
    body->activate(true);
}

bool Rigidbody::IsSleeping() const
{
    const btRigidBody* body = Live();
    // A body that is kinematic or absent from Bullet never counts as sleeping.
    return body && !m_isKinematic && !body->isActive();
}

void Rigidbody::WakeUp()
{
    if (btRigidBody* body = Live(); body && !m_isKinematic)
        body->activate(true);
}

void Rigidbody::OnEnable()
{
    // If the World has no PhysicsWorld yet, nothing is registered here; the body joins when that
    // system adopts the World.
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetGameObject().GetWorld()))
        physics->AddBody(*this);
}

void Rigidbody::OnDisable()
{
    if (m_physics)
        m_physics->RemoveBody(*this);
}

void Rigidbody::OnDestroy()
{
    if (m_physics)
        m_physics->RemoveBody(*this);
}
} // namespace Platform
