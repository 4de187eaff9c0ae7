/*
 * Turns the stored radius and a world scale into a Bullet sphere, an inner radius and world
 * bounds, all through one helper so that they agree on the size.
 */
#include "Platform/Physics/SphereCollider.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace Platform
{
namespace
{
constexpr float MinimumSphereRadius = 0.001f;

// Radius -2 under scale (1, 3, 2) gives 6. The floor on the result keeps a zero scale from
// producing a sphere of no size.
float ScaledRadius(float radius, const Vector3& scale)
{
    const float r = std::max(std::abs(radius), MinimumSphereRadius) * std::max({scale.x, scale.y, scale.z});
    return std::max(r, MinimumSphereRadius * 0.5f);
}
} // namespace

void SphereCollider::SetRadius(float radius)
{
    // Negated so that NaN is reported too. The value is stored as given; ScaledRadius drops the
    // sign.
    if (!(radius > 0.f))
        Log::Warning("sphere collider on " + GetGameObject().Name() +
                     " has a zero or negative radius; using its absolute value");
    if (m_radius == radius)
        return;
    m_radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const
{
    return std::make_unique<btSphereShape>(ScaledRadius(m_radius, scale));
}

float SphereCollider::InnerRadius(const Vector3& scale) const
{
    return ScaledRadius(m_radius, scale);
}

Platform::Bounds SphereCollider::ShapeBounds(const Vector3& worldCenter, const Quaternion& /*rotation*/,
                                             const Vector3& scale) const
{
    Platform::Bounds b;
    b.center = worldCenter;
    b.extents = Vector3(ScaledRadius(m_radius, scale));
    return b;
}
} // namespace Platform
