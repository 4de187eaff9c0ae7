/*
 * Turns a radius, a height and an axis into a Bullet shape, an inner radius and a world box.
 * Radius and height are stored as given, and a changed value is reported through ShapeChanged;
 * signs and minimums are settled later, in Scaled. The three overrides all start from Scaled, so
 * they agree on one size.
 */
#include "Platform/Physics/CapsuleCollider.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <glm/common.hpp>

namespace Platform
{
namespace
{
constexpr float MinimumCapsuleRadius = 0.001f;
} // namespace

void CapsuleCollider::SetRadius(float radius)
{
    // Written as a negation so that NaN is reported too.
    if (!(radius > 0.f))
        Log::Warning("capsule collider on " + GetGameObject().Name() +
                     " has a zero or negative radius; using its absolute value");
    if (m_radius == radius)
        return;
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    if (height < 0.f)
        Log::Warning("capsule collider on " + GetGameObject().Name() +
                     " has a negative height; using its absolute value");
    if (m_height == height)
        return;
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis)
{
    if (axis < 0 || axis > 2)
    {
        Log::Warning("capsule collider on " + GetGameObject().Name() + " has direction " +
                     std::to_string(axis) + "; using Y");
        // Replaced before the comparison and the store, so m_direction stays a valid index into a
        // Vector3.
        axis = 1;
    }
    if (m_direction == axis)
        return;
    m_direction = axis;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& halfSegment) const
{
    const int a = m_direction;
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    // The second floor acts after scaling: a zero scale across the axis still leaves 0.0005.
    radius =
        std::max(std::max(std::abs(m_radius), MinimumCapsuleRadius) * across, MinimumCapsuleRadius * 0.5f);
    // Half the total height less one cap. The defaults at scale 1 give 1 - 0.5 = 0.5; at scale (2,
    // 1, 1) the radius becomes 1 and nothing straight remains.
    halfSegment = std::max(0.f, std::abs(m_height) * scale[a] * 0.5f - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const
{
    float radius, halfSegment;
    Scaled(scale, radius, halfSegment);
    if (halfSegment <= 0.f)
        return std::make_unique<btSphereShape>(radius);
    // Bullet's capsule height excludes the caps.
    const float straight = halfSegment * 2.f;
    switch (m_direction)
    {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default:
        return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

float CapsuleCollider::InnerRadius(const Vector3& scale) const
{
    float radius, halfSegment;
    Scaled(scale, radius, halfSegment);
    return radius;
}

Platform::Bounds CapsuleCollider::ShapeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                              const Vector3& scale) const
{
    float radius, halfSegment;
    Scaled(scale, radius, halfSegment);
    Vector3 axis(0.f);
    axis[m_direction] = 1.f;
    const Vector3 worldAxis = rotation * axis;
    Platform::Bounds b;
    // The segment's reach along each world axis, widened by the radius. The default capsule tilted
    // 45 degrees about Z gets about (0.85, 0.85, 0.5).
    b.center = worldCenter;
    b.extents = glm::abs(worldAxis) * halfSegment + Vector3(radius);
    return b;
}
} // namespace Platform
