#include "Assets/scripts/Racers/BallisticLaunch.h"

#include <algorithm>
#include <cmath>

using Platform::Vector3;

Vector3 BallisticLaunch::Velocity(const Vector3& _deltaPos3D, float _extraEnergy, bool _lowArc)
{
    const Vector3& d = _deltaPos3D;
    const float distance = glm::length(d);
    const float h = std::sqrt(d.x * d.x + d.z * d.z);
    const float v0 =
        std::sqrt(std::max(0.f, 9.81f * (d.y + distance))) * std::sqrt(1.f + std::fabs(_extraEnergy));
    // A point straight above or below the hand has no heading: throw straight up at it.
    if (h < 1e-5f || v0 <= 0.f)
        return Vector3(0.f, v0, 0.f);
    const Vector3 u(d.x / h, 0.f, d.z / h);
    const float e = 4.905f * h * h / (v0 * v0);
    // With no extra energy the root is zero in exact arithmetic; rounding must not make it NaN.
    const float root = std::sqrt(std::max(0.f, h * h - 4.f * e * (d.y + e)));
    const float theta = std::atan((_lowArc ? h - root : h + root) / (2.f * e));
    return v0 * (std::cos(theta) * u + std::sin(theta) * Platform::Math::Up);
}
