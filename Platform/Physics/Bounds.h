#pragma once
// An axis-aligned box in world space: a centre and half-sizes (extents) along X, Y and Z.
#include "Platform/Core/Math.h"

namespace Platform
{
struct Bounds
{
    Vector3 center{0.f};
    Vector3 extents{0.f}; // half the size; never negative

    Bounds() = default;
    /// Negative size components are taken as their absolute values.
    Bounds(const Vector3& boxCenter, const Vector3& size);
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 Size() const { return extents * 2.f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    /// Grows the box to enclose a point or another box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// Overlapping or touching on all three axes.
    bool Intersects(const Bounds& other) const;

    bool operator==(const Bounds&) const = default;
};
} // namespace Platform
