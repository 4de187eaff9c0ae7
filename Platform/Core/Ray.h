#pragma once
// A half-line from an origin along a direction (normalised; a zero direction stays zero).
#include "Platform/Core/Math.h"

namespace Platform
{
struct Ray
{
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(Normalised(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    static Vector3 Normalised(const Vector3& v)
    {
        const float len = glm::length(v);
        return len > 1e-12f ? v / len : Vector3(0.f);
    }
};
} // namespace Platform
