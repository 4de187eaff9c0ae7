#pragma once
// Where the collect effect's particles spread to: a ring around the source point, `center` away
// from it, square to `normal` (towards the viewer by default, so the ring lies on the screen).
// Angles run over `range` degrees centred on the ring's up direction; radii from `radiusMin` to
// `radiusMax`, both times `radiusFactor` (canvas units).
#include "Platform/Core/Math.h"

#include <string>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
struct Disc
{
    Platform::Vector3 center{0.f};
    Platform::Vector3 normal{0.f, 0.f, 1.f};
    float range = 360.f;
    float radiusMin = 1.f;
    float radiusMax = 1.2f;
    float radiusFactor = 100.f;

    /// The point at `angle` (0..1 across the range) and `radius` (0..1 from radiusMin to
    /// radiusMax), as an offset from the source point.
    Platform::Vector3 PointAt(float angle, float radius) const;
    /// Up direction of the ring (angle 0.5) and the direction a quarter turn from it.
    Platform::Vector3 Up() const;
    Platform::Vector3 Side() const;

    /// A normal too short to give a direction, or radii the wrong way round, take the defaults;
    /// one line each names `path`.
    void Check(const std::string& path, std::vector<std::string>& errors);

    template <class V> void Fields(V& v)
    {
        v.Field("center", center);
        v.Field("normal", normal);
        v.Field("range", range, 0.f, 360.f);
        v.Field("radiusMin", radiusMin, 0.f);
        v.Field("radiusMax", radiusMax, 0.f);
        v.Field("radiusFactor", radiusFactor, 0.f);
    }
};
} // namespace Quenlo::Meta::Collectibles
