#pragma once
// A joint that pins this object's Rigidbody to a connected body (or to its place in the world
// when there is none) at an anchor, and limits how far it may turn about each of the joint's
// three axes: the basis of ragdoll limbs. Equal low and high limits lock an axis (two locked
// axes make a hinge, limits on all three a cone with a twist); a low limit above the high one
// frees the axis. Built on Bullet's six-degree constraint with the linear axes locked.
//
// Axes are this object's local axes; `Anchor()` is in its local space. The joint holds the two
// bodies as they are placed when it first joins the physics world (or after SetConnectedBody).
// It acts while enabled on an active object and both bodies are in the physics world; it lets go
// at once when either body leaves it. A joint on an object without a Rigidbody does nothing
// (logged once).
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <memory>

class btDiscreteDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace Platform
{
class PhysicsWorld;
class Rigidbody;

class ConfigurableJoint final : public Component
{
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    Rigidbody* ConnectedBody() const { return m_connected.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return m_anchor; }
    void SetAnchor(const Vector3& localAnchor);

    /// Degrees about the joint's X, Y and Z axes, measured from the placement at creation.
    Vector3 AngularLowLimit() const { return m_low; }
    Vector3 AngularHighLimit() const { return m_high; }
    void SetAngularLimits(const Vector3& lowDegrees, const Vector3& highDegrees);
    /// Turns about the local X axis only, within [lowDegrees, highDegrees] (an elbow, a knee).
    void SetHinge(float lowDegrees, float highDegrees);
    /// Swings up to `swingDegrees` about Y and Z and twists up to `twistDegrees` about X.
    void SetConeTwist(float swingDegrees, float twistDegrees);

    /// Whether the constraint is acting in the physics world now.
    bool Active() const { return m_constraint != nullptr; }
    /// Current turn about the joint's axes in degrees (0 when not active).
    Vector3 CurrentAngles() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    /// Before each step: builds the constraint once both bodies are in the world, drops it when
    /// one left; limits changed since are applied.
    void Sync(btDiscreteDynamicsWorld& world);
    /// Removes the constraint from the world (the bodies must still exist).
    void Release(btDiscreteDynamicsWorld& world);
    /// Whether the constraint holds `body`.
    bool Holds(const btRigidBody* body) const;
    void ApplyLimits();

    Handle<Rigidbody> m_connected;
    Vector3 m_anchor{0.f};
    Vector3 m_low{0.f};
    Vector3 m_high{0.f};
    std::unique_ptr<btGeneric6DofSpring2Constraint> m_constraint;
    const btRigidBody* m_bodyA = nullptr;
    const btRigidBody* m_bodyB = nullptr;
    PhysicsWorld* m_physics = nullptr;
    bool m_missingBodyLogged = false;
    bool m_rebuild = false;
};
} // namespace Platform
