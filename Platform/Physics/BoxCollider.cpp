/*
 * Turns a box size and a scale into a Bullet shape, an inner radius and world bounds. The size is
 * stored as given and made positive by EffectiveSize at each use, so all three start from the same
 * dimensions.
 */
#include "Platform/Physics/BoxCollider.h"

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
constexpr float MinimumSize = 0.001f;
// Bullet keeps its margin inside a box; the margin must stay below the smallest half-size.
constexpr float DefaultMargin = 0.04f;

Vector3 EffectiveSize(const Vector3& size)
{
    return glm::max(glm::abs(size), Vector3(MinimumSize));
}
} // namespace

void BoxCollider::SetSize(const Vector3& size)
{
    // Written as a negated test so that a NaN component also warns.
    if (!(size.x > 0.f && size.y > 0.f && size.z > 0.f))
        Log::Warning("box collider on " + GetGameObject().Name() +
                     " has a zero or negative size; using its absolute value");
    if (m_size == size)
        return;
    m_size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const
{
    // The second clamp is for the scale: a size of 1 at scale 0 still gets a half-size of 0.0005.
    const Vector3 half = glm::max(EffectiveSize(m_size) * scale * 0.5f, Vector3(MinimumSize * 0.5f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    const float smallest = std::min({half.x, half.y, half.z});
    // A smallest half-size of 0.1 gives a margin of 0.025; from 0.16 up the default applies.
    box->setMargin(std::min(DefaultMargin, smallest * 0.25f));
    return box;
}

float BoxCollider::InnerRadius(const Vector3& scale) const
{
    const Vector3 half = EffectiveSize(m_size) * scale * 0.5f;
    return std::max(std::min({half.x, half.y, half.z}), MinimumSize * 0.5f);
}

Platform::Bounds BoxCollider::ShapeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                          const Vector3& scale) const
{
    const Vector3 half = EffectiveSize(m_size) * scale * 0.5f;
    // The columns are the box's local axes in world space. Half-sizes (1, 0.5, 0.5) turned 45
    // degrees about z give x and y extents of about 1.06.
    const glm::mat3 r = glm::mat3_cast(rotation);
    Platform::Bounds b;
    b.center = worldCenter;
    // Each world axis gathers the absolute projections of the three local half-axes.
    b.extents = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
    return b;
}
} // namespace Platform
