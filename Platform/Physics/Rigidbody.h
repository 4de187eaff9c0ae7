#pragma once
// A body moved by physics (dynamic) or by code (kinematic). Its colliders are those on its
// object and on descendants that have no nearer Rigidbody. The centre of mass is the object's
// position; the inertia comes from the colliders' shapes.
//
// Dynamic bodies write their pose to their transform after each physics step; moving the
// transform by code teleports them. Kinematic bodies follow their transform (or MovePosition /
// MoveRotation) before each step, with the velocity of that motion, so they push dynamic
// bodies. The body takes part in the World's PhysicsWorld while enabled on an active object.
// A body without any collider is a scene mistake: logged; it still moves but touches nothing.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/RigidbodyConstraints.h"

#include <cstdint>

class btRigidBody;

namespace Platform
{
class PhysicsWorld;
struct BodyRecord;

enum class ForceMode : uint8_t
{
    Force,          // N, applied over the next step; scales with 1 / mass
    Acceleration,   // m/s², applied over the next step; ignores mass
    Impulse,        // N·s, changes the velocity at once; scales with 1 / mass
    VelocityChange, // m/s, changes the velocity at once; ignores mass
};

enum class CollisionDetectionMode : uint8_t
{
    Discrete,
    // Both map to a swept sphere inside the body's shapes, so fast bodies stop at thin walls.
    Continuous,
    ContinuousDynamic,
};

class Rigidbody final : public Component
{
public:
    ~Rigidbody() override;

    float Mass() const { return m_mass; }
    /// A zero or negative mass is a scene mistake: logged, the mass stays as it was.
    void SetMass(float mass);
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);
    /// Linear and angular drag, per second (0 and 0.05 by default); negative values are taken as 0.
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    /// Spin is clamped to this, in radians per second (7 by default).
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    /// Axes the solver may not move or turn the body along (none by default).
    RigidbodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode GetCollisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    /// World velocity in m/s. A kinematic body reports the velocity of its last motion; setting
    /// it on a kinematic body does nothing.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// World angular velocity in radians per second (as physics engines give it).
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);

    /// The body's pose; setting it teleports the body and its transform (no velocity).
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    /// Moves a kinematic body to the pose over the next step (with the velocity that takes);
    /// a dynamic body is teleported there at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// No effect on kinematic bodies, nor while the body is out of the physics world.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Torque in world axes; Acceleration and VelocityChange ignore the inertia (rad/s², rad/s).
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class ConfigurableJoint;
    /// The Bullet body once built (building what is pending), or nullptr.
    btRigidBody* Live() const;

    float m_mass = 1.f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_drag = 0.f;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = 7.f;
    CollisionDetectionMode m_detection = CollisionDetectionMode::Discrete;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    // Kept while out of the physics world, handed to it on entry.
    Vector3 m_velocity{0.f};
    Vector3 m_angularVelocity{0.f};
    PhysicsWorld* m_physics = nullptr;
    BodyRecord* m_record = nullptr; // the physics world's entry while registered
};
} // namespace Platform
