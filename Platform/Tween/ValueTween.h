#pragma once
// A tween of one value read and written through a getter and a setter. The start value is read
// when the tween starts (after its delay, or when its sequence reaches it) and kept for every loop.
#include "Platform/Core/Check.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/TweenCore.h"

#include <cmath>
#include <functional>

namespace Platform
{
namespace TweenMath
{
// Unclamped: Back and Elastic eases overshoot past 0 and 1.
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
{
    return a + (b - a) * t;
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * t;
}
inline Color Lerp(const Color& a, const Color& b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
/// The shortest way round.
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return glm::normalize(glm::slerp(a, b, t));
}

inline float Distance(float a, float b)
{
    return std::abs(b - a);
}
inline float Distance(const Vector2& a, const Vector2& b)
{
    return glm::length(b - a);
}
inline float Distance(const Vector3& a, const Vector3& b)
{
    return glm::length(b - a);
}
inline float Distance(const Color& a, const Color& b)
{
    return glm::length(Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
}
/// Degrees between two rotations.
inline float Distance(const Quaternion& a, const Quaternion& b)
{
    const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.f * std::acos(d));
}

inline float Add(float a, float b)
{
    return a + b;
}
inline Vector2 Add(const Vector2& a, const Vector2& b)
{
    return a + b;
}
inline Vector3 Add(const Vector3& a, const Vector3& b)
{
    return a + b;
}
inline Color Add(const Color& a, const Color& b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
/// A relative rotation turns further by `b` about the start's own axes.
inline Quaternion Add(const Quaternion& a, const Quaternion& b)
{
    return glm::normalize(a * b);
}
} // namespace TweenMath

template <class T> class ValueTween final : public TweenCore
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// `durationOrSpeed` is seconds, or units per second once made speed-based.
    ValueTween(Getter getter, Setter setter, const T& endValue, float durationOrSpeed)
        : m_get(Checked(std::move(getter))), m_set(Checked(std::move(setter))), m_end(endValue)
    {
        duration = std::isfinite(durationOrSpeed) ? std::max(0.f, durationOrSpeed) : 0.f;
    }

    const T& StartValue() const { return m_start; }
    const T& EndValue() const { return m_end; }

protected:
    void Startup() override
    {
        m_start = m_get();
        if (relative)
            m_end = TweenMath::Add(m_start, m_end);
        if (speedBased)
        {
            const double speed = duration;
            duration = speed > 0.0 ? TweenMath::Distance(m_start, m_end) / speed : 0.0;
        }
    }
    void Render(double localTime) override
    {
        m_set(TweenMath::Lerp(m_start, m_end, static_cast<float>(EaseProgress(localTime))));
    }
    void Rewind() override { m_set(m_start); }

private:
    // A tween needs both; without one it reads the default value and writes nowhere.
    static Getter Checked(Getter get)
    {
        PLATFORM_ASSERT(get, Getter([] { return T{}; }));
        return get;
    }
    static Setter Checked(Setter set)
    {
        PLATFORM_ASSERT(set, Setter([](const T&) {}));
        return set;
    }

    Getter m_get;
    Setter m_set;
    T m_start{};
    T m_end;
};
} // namespace Platform
