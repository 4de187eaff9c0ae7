#pragma once
// A sphere collider (radius 0.5 by default). The radius is scaled by the largest absolute
// component of the world scale. A zero or negative radius is a scene mistake: logged, and
// the absolute value is used, at least 0.001.
#include "Platform/Physics/Collider.h"

namespace Platform
{
class SphereCollider final : public Collider
{
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float InnerRadius(const Vector3& scale) const override;

protected:
    Platform::Bounds ShapeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                 const Vector3& scale) const override;

private:
    float m_radius = 0.5f;
};
} // namespace Platform
