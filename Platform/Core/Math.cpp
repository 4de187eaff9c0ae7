/*
 * Converts between degrees, look directions and quaternions, and adds clamped scalar helpers.
 * Euler multiplies three AngleAxis turns and EulerAngles reads them back from the matrix of that
 * same product, so both must keep one order. A zero axis or zero forward gives the identity
 * rotation.
 */
#include "Platform/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform::Math
{
Quaternion AngleAxis(float degrees, const Vector3& axis)
{
    const float len = glm::length(axis);
    if (len <= 1e-12f)
        return Quaternion(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion Euler(const Vector3& d)
{
    return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward);
}

Vector3 EulerAngles(const Quaternion& q)
{
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; R(1,2) = -sin(pitch)
    const float sp = std::clamp(-m[2][1], -1.f, 1.f);
    float pitch = std::asin(sp);
    float yaw, roll;
    // The threshold is reached at a pitch of about 89.2 degrees, where the yaw and roll terms
    // shrink towards zero.
    if (std::abs(sp) < 0.9999f)
    {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Gimbal lock: put everything in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        // At pitch 90 only yaw minus roll survives: yaw 30 with roll 10 comes back as yaw 20, roll
        // 0, the same rotation.
        roll = 0.f;
    }
    auto wrap = [](float radians) {
        float deg = glm::degrees(radians);
        deg = std::fmod(deg, 360.f);
        if (deg < 0.f)
            deg += 360.f;
        // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must become 0.
        if (deg >= 360.f)
            deg -= 360.f;
        return deg;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
    if (glm::length(forward) <= 1e-12f)
        return Quaternion(1.f, 0.f, 0.f, 0.f);
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // A forward parallel to up leaves no right vector, so another axis stands in; looking straight
    // up uses Forward.
    if (glm::length(r) <= 1e-6f)
        r = glm::cross(std::abs(f.y) < 0.99f ? Up : Forward, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta)
{
    // Landing on the target prevents overshoot: 9 towards 10 by 3 gives 10, not 12.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 Normalize(const Vector3& v)
{
    const float length = glm::length(v);
    return length >= 1e-5f ? v / length : Vector3(0.f);
}
} // namespace Platform::Math
