#pragma once
// A capsule collider: a cylinder of `Radius()` capped by two half-spheres, `Height()` long in
// total (caps included) along the local axis `Direction()` (0 = X, 1 = Y, 2 = Z). Defaults:
// radius 0.5, height 2, along Y. A height below twice the radius gives a sphere. The radius
// scales with the larger absolute scale of the two other axes, the height with the axis's.
// Zero or negative sizes are a scene mistake: logged, the absolute value is used (radius at
// least 0.001); a direction outside 0..2 is logged and taken as Y.
#include "Platform/Physics/Collider.h"

namespace Platform
{
class CapsuleCollider final : public Collider
{
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    int Direction() const { return m_direction; }
    void SetDirection(int axis);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float InnerRadius(const Vector3& scale) const override;

protected:
    Platform::Bounds ShapeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                 const Vector3& scale) const override;

private:
    /// Scaled radius and half length of the straight part.
    void Scaled(const Vector3& scale, float& radius, float& halfSegment) const;
    float m_radius = 0.5f;
    float m_height = 2.f;
    int m_direction = 1;
};
} // namespace Platform
