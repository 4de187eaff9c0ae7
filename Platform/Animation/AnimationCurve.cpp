/*
 * Keeps keys sorted by time and interpolates between the two around a requested time. Constructors
 * and factories add their keys through AddKey, which rejects duplicate and non-finite times.
 * Evaluate relies on that order for its binary search and on distinct times for its division.
 */
#include "Platform/Animation/AnimationCurve.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
bool EarlierThan(const Keyframe& key, float time)
{
    return key.time < time;
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
{
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys)
{
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Equal times would divide by zero below. The later value wins: Linear(2, 5, 2, 9) is a
    // constant 9.
    if (t0 == t1)
        return AnimationCurve{Keyframe(t0, v1)};
    // With this slope at both ends the cubic terms cancel and the curve is exactly straight.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    if (t0 == t1)
        return AnimationCurve{Keyframe(t0, v1)};
    return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

int AnimationCurve::AddKey(float time, float value)
{
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    // A NaN time has no place in the order and would break the binary searches.
    if (!std::isfinite(key.time))
    {
        Log::Warning("AnimationCurve: ignored a key at a non-finite time");
        return -1;
    }
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time, EarlierThan);
    // The search gives the first key not earlier than the new one, so a duplicate can only be
    // here.
    if (at != m_keys.end() && at->time == key.time)
        return -1;
    const auto inserted = m_keys.insert(at, key); // may reallocate: take begin() after
    return static_cast<int>(inserted - m_keys.begin());
}

const Keyframe& AnimationCurve::Key(int index) const
{
    static const Keyframe none;
    PLATFORM_ASSERT(index >= 0 && index < Length(), none);
    return m_keys[static_cast<size_t>(index)];
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.f;
    // NaN compares false everywhere; read it as "before the first key".
    if (!(time > m_keys.front().time))
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;

    // First key strictly after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Returning early also avoids multiplying infinity by zero, which would give NaN at the
    // segment's start.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;

    const float d = b.time - a.time;
    // With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, a smooth step of 0.15625 and a
    // value of 1.5625.
    const float s = (time - a.time) / d;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Smooth step first; the tangent terms are exact zeros when the tangents are 0.
    return a.value + (b.value - a.value) * (3.f * s2 - 2.f * s3) + a.outTangent * d * (s3 - 2.f * s2 + s) +
           b.inTangent * d * (s3 - s2);
}
} // namespace Platform
