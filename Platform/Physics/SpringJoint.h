#pragma once
// A spring between this object's Rigidbody and a connected body, or a fixed world point when
// there is none. It pulls the two anchors together with `Spring() × stretch` (N per metre)
// when their distance leaves [MinDistance, MaxDistance] (the rest distance: 0 by default),
// and damps their relative speed along the spring with `Damper()` (N per m/s).
// The spring is explicit: it stays stable while spring / mass stays below about 10000.
//
// Anchors: `Anchor()` is in this object's local space; `ConnectedAnchor()` in the connected
// body's local space, or in world space without one. With automatic configuration (the
// default) the connected anchor is set, when the joint enters the physics world or its
// connected body or anchor changes, to where the anchor is then, so the spring holds the
// bodies' placement at that moment.
// A joint on an object without a Rigidbody is a scene mistake: logged, it does nothing.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace Platform
{
class PhysicsWorld;
class Rigidbody;
struct BodyRecord;

class SpringJoint final : public Component
{
public:
    ~SpringJoint() override;

    Rigidbody* ConnectedBody() const { return m_connected.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return m_anchor; }
    void SetAnchor(const Vector3& localAnchor);
    Vector3 ConnectedAnchor() const { return m_connectedAnchor; }
    /// Also turns automatic configuration off.
    void SetConnectedAnchor(const Vector3& anchor);
    bool AutoConfigureConnectedAnchor() const { return m_autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    float Spring() const { return m_spring; }
    void SetSpring(float spring);
    float Damper() const { return m_damper; }
    void SetDamper(float damper);
    float MinDistance() const { return m_minDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance);
    /// Min and max distance at once.
    void SetRestDistance(float distance);

    /// The force the spring put on this body in the last step.
    Vector3 CurrentForce() const { return m_currentForce; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    /// Sets the connected anchor to where the anchor is now, when automatic.
    void Configure();
    /// Puts this step's spring force on its body and the connected one (or pulls towards the
    /// world anchor when `connected` is null); both are in the world.
    void Push(BodyRecord& own, BodyRecord* connected);

    Handle<Rigidbody> m_connected;
    Vector3 m_anchor{0.f};
    Vector3 m_connectedAnchor{0.f};
    bool m_autoConfigure = true;
    float m_spring = 10.f;
    float m_damper = 0.2f;
    float m_minDistance = 0.f;
    float m_maxDistance = 0.f;
    Vector3 m_currentForce{0.f};
    PhysicsWorld* m_physics = nullptr;
    bool m_missingBodyLogged = false;
};
} // namespace Platform
