/*
 * Turns an angle and a radius, both given as fractions, into an offset on a tilted ring, using two
 * perpendicular directions derived from its normal. Check should run first, since a zero normal
 * cannot be normalised.
 */
#include "Assets/Quenlo/Collectibles/Disc.h"

#include <cmath>

namespace Quenlo::Meta::Collectibles
{
namespace
{
constexpr float ShortestNormal = 1e-4f;
constexpr float DegreesToRadians = 3.14159265358979f / 180.f;
} // namespace

Platform::Vector3 Disc::Up() const
{
    const Platform::Vector3 n = glm::normalize(normal);
    // The screen's up laid flat on the ring; a ring facing up or down takes the screen's right.
    for (const Platform::Vector3 hint : {Platform::Vector3(0.f, 1.f, 0.f), Platform::Vector3(1.f, 0.f, 0.f)})
    {
        // Removes the part of the hint along the normal. For normal (0,1,0) the first hint leaves
        // nothing, so the second is taken.
        const Platform::Vector3 flat = hint - n * glm::dot(hint, n);
        if (glm::length(flat) > ShortestNormal)
            return glm::normalize(flat);
    }
    return Platform::Vector3(0.f, 1.f, 0.f);
}

Platform::Vector3 Disc::Side() const
{
    return glm::cross(glm::normalize(normal), Up());
}

Platform::Vector3 Disc::PointAt(float angle, float radius) const
{
    // With the defaults, angle 0.75 gives 90 degrees and radius 0.5 gives 110 units, so the point
    // is (-110, 0, 0).
    const float radians = (angle - 0.5f) * range * DegreesToRadians;
    const float distance = (radiusMin + (radiusMax - radiusMin) * radius) * radiusFactor;
    return center + distance * (Up() * std::cos(radians) + Side() * std::sin(radians));
}

void Disc::Check(const std::string& path, std::vector<std::string>& errors)
{
    const Disc defaults;
    // Written as a negation so that a NaN length also takes the default.
    if (!(glm::length(normal) > ShortestNormal))
    {
        errors.push_back(path + ".normal: too short to give a direction; the default is used");
        normal = defaults.normal;
    }
    if (radiusMin > radiusMax)
    {
        errors.push_back(path + ": radiusMin above radiusMax; the default radii are used");
        radiusMin = defaults.radiusMin;
        radiusMax = defaults.radiusMax;
    }
}
} // namespace Quenlo::Meta::Collectibles
