#pragma once
// Keyframe curves: a value as a function of time, cubic Hermite between keys.
#include <initializer_list>
#include <vector>

namespace Platform
{
/// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent on
/// either side of a segment holds the left key's value over that segment (a step).
struct Keyframe
{
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    Keyframe() = default;
    Keyframe(float time_, float value_, float inTangent_ = 0.f, float outTangent_ = 0.f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_)
    {
    }
    bool operator==(const Keyframe&) const = default;
};

/// Keys kept sorted by time, at most one per time. Between keys a and b, with
/// s = (t − a.time) / (b.time − a.time) and d = b.time − a.time:
///   a.value + (b.value − a.value)(3s² − 2s³) + a.outTangent·d·(s³ − 2s² + s) + b.inTangent·d·(s³ − s²),
/// so with zero tangents it is exactly the smooth step a.value + (b.value − a.value)(3s² − 2s³).
/// Before the first key the first value, after the last the last value; no keys gives 0.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    /// Keys in any order; a key whose time is already taken is dropped, as with AddKey.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    /// A straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A smooth step from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// Inserts in time order and returns the key's index; returns -1 and adds nothing when a key
    /// already has this time, or when the time is not finite (logged: it is bad data).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    void Clear() { m_keys.clear(); }

    float Evaluate(float time) const;

    int Length() const { return static_cast<int>(m_keys.size()); }
    bool Empty() const { return m_keys.empty(); }
    /// The key at `index` (asserted in range).
    const Keyframe& Key(int index) const;
    const Keyframe& operator[](int index) const { return Key(index); }
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    /// The last key's value: what the curve holds from its end on; 0 when there are no keys.
    float LastValue() const { return m_keys.empty() ? 0.f : m_keys.back().value; }

private:
    std::vector<Keyframe> m_keys;
};
} // namespace Platform
