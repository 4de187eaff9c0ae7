#pragma once
// How one quantity of the collect effect moves over its phase: normalised time 0..1 in, a factor
// out (0 at the start value, 1 at the end value). Either the authored key curve or, without it,
// the preset ease numbered `curveTypeIndex` (the numbering of Platform::Ease: 0 linear, 1 in-sine,
// ... 23 out-back ... 30 in-out-bounce). Reversed reads the curve from its end back to its start.
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Tween/Ease.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
struct Curve
{
    bool useCurve = true;
    bool reversed = false;
    Platform::AnimationCurve curve = Platform::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    int32_t curveTypeIndex = 0;

    /// The factor at `t` (clamped to 0..1; NaN reads as 0).
    float Evaluate(float t) const;

    /// A curve asked for but without keys falls back to its preset; one line names `path`.
    void Check(const std::string& path, std::vector<std::string>& errors);

    template <class V> void Fields(V& v)
    {
        v.Field("useCurve", useCurve);
        v.Field("reversed", reversed);
        v.Field("curve", curve);
        v.Field("curveTypeIndex", curveTypeIndex, 0, Platform::EaseCount - 1);
    }
};
} // namespace Quenlo::Meta::Collectibles
