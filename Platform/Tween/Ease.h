#pragma once
// Easing curves of the tweens: Robert Penner's standard formulas on normalised time.

namespace Platform
{
/// Easing kinds; the numbers are stable so authored data can store them as ints.
/// Back overshoots by 1.70158 (InOut: 1.70158 × 1.525). Elastic has amplitude 1 and period 0.3
/// of the duration for In and Out, and 0.45 of each half's stretched time for InOut (0.225 of
/// the whole), the values of Penner's originals that tween libraries keep.
enum class Ease : int
{
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Number of easing kinds: valid ints are 0 .. EaseCount − 1.
inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The eased progress at t, which is clamped to [0, 1] (NaN reads as 0). Every curve gives
/// 0 at 0 and 1 at 1; Back and Elastic leave [0, 1] in between. A value outside the enumeration
/// (bad authored data) eases linearly.
float Evaluate(Ease ease, float t);
} // namespace Platform
