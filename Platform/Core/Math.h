#pragma once
// Vector and rotation types of the engine. World space is left-handed: Y up, Z forward,
// +X to the right when looking along +Z. Angles at the API are degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform
{
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color
{
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    bool operator==(const Color&) const = default;
};

namespace Math
{
inline constexpr float Pi = 3.14159265358979f;
inline const Vector3 Forward{0.f, 0.f, 1.f};
inline const Vector3 Right{1.f, 0.f, 0.f};
inline const Vector3 Up{0.f, 1.f, 0.f};

/// Rotation from Euler angles in degrees, applied roll (Z), then pitch (X), then yaw (Y).
/// A yaw of +90 turns +Z into +X; a pitch of +90 turns +Z into -Y.
Quaternion Euler(const Vector3& degrees);
/// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of Euler().
Vector3 EulerAngles(const Quaternion& rotation);
/// Rotation that turns +Z towards `forward` keeping `up` as close to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
/// Rotation of `degrees` about `axis` (normalised here).
Quaternion AngleAxis(float degrees, const Vector3& axis);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
/// The unit vector along `v`, or zero when `v` is shorter than 1e-5 (no NaN from a tiny vector).
Vector3 Normalize(const Vector3& v);
} // namespace Math
} // namespace Platform
