#pragma once
// Base of the box, sphere and capsule colliders: a shape in the object's local space (centre
// offset and size, scaled by the transform's world scale), solid or a trigger.
//
// A collider joins the body (Rigidbody) of the nearest enabled one on its object or an
// ancestor; without one it is static. It takes part in the current World's PhysicsWorld while
// it is enabled on an object active in the hierarchy; disabling, deactivating or destroying
// takes it out, and enabling or re-activating puts it back (with no exit reactions for the
// contacts it had). Moved transforms are picked up before each physics step.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Bounds.h"

#include <memory>
#include <string>
#include <string_view>

class btCollisionShape;

namespace Platform
{
class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

class Collider : public Component
{
public:
    ~Collider() override;

    bool IsTrigger() const { return m_isTrigger; }
    /// A trigger reports entries and exits but does not push anything.
    void SetIsTrigger(bool trigger);

    /// How much of the speed into a contact comes back out of it, 0 (none) to 1 (all); Bullet
    /// multiplies the two sides', so both must be bouncy for a bounce. A body takes the highest of
    /// its solid colliders'.
    float Bounciness() const { return m_bounciness; }
    /// Clamped to [0, 1].
    void SetBounciness(float bounciness);

    Vector3 Center() const { return m_center; }
    void SetCenter(const Vector3& center);

    /// World axis-aligned box around the collider at the transform's current placement,
    /// computed from the transform whether the collider is enabled or not.
    Platform::Bounds Bounds() const;

    /// The body this collider joins (nearest enabled Rigidbody on its object or an ancestor),
    /// or nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The shape at an absolute world scale, in the collider's own frame (centre at the origin).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    /// Radius of a sphere that fits inside the shape at that scale (for continuous detection).
    virtual float InnerRadius(const Vector3& scale) const = 0;

protected:
    Collider() = default;
    /// Box around the shape, centred at `worldCenter` with the given rotation and absolute scale.
    virtual Platform::Bounds ShapeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                         const Vector3& scale) const = 0;
    /// Tells the physics world that the shape must be rebuilt.
    void ShapeChanged();

private:
    friend class ContactTracker;
    friend class PhysicsWorld;
    bool m_isTrigger = false;
    float m_bounciness = 0.f;
    Vector3 m_center{0.f};
    PhysicsWorld* m_physics = nullptr;
    ColliderRecord* m_record = nullptr; // the physics world's entry while registered
};
} // namespace Platform
