/*
 * Builds boxes from a centre and size or from two corners, and grows or tests them in corner form.
 * Both ways of building take absolute half-sizes, so swapped corners describe the same box.
 */
#include "Platform/Physics/Bounds.h"

#include <glm/common.hpp>

namespace Platform
{
Bounds::Bounds(const Vector3& boxCenter, const Vector3& size)
    : center(boxCenter), extents(glm::abs(size) * 0.5f)
{
}

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max)
{
    Bounds b;
    // Corners (0, 0, 0) and (4, 2, 6) give centre (2, 1, 3) and extents (2, 1, 3).
    b.center = (min + max) * 0.5f;
    b.extents = glm::abs(max - min) * 0.5f;
    return b;
}

void Bounds::Encapsulate(const Vector3& point)
{
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const
{
    const Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 aLo = Min(), aHi = Max(), bLo = other.Min(), bHi = other.Max();
    // A gap on one axis is enough to separate the boxes; x ranges 0 to 1 and 1 to 3 still pass.
    return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
           aHi.z >= bLo.z;
}
} // namespace Platform
