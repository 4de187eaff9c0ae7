/*
 * Maps normalised time to eased progress. Evaluate clamps the time first and then picks the
 * formula by kind: powers, elastic and bounce go through the helpers, and the rest is computed in
 * place. Out curves mirror their In curve as 1 - f(1 - t), and InOut curves join two halves at
 * 0.5.
 */
#include "Platform/Tween/Ease.h"

#include "Platform/Core/Math.h"

#include <cmath>

namespace Platform
{
namespace
{
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticPeriodInOut = 0.45f;

float Pow(float t, int n)
{
    float r = 1.f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPower(float t, int n)
{
    return Pow(t, n);
}
float OutPower(float t, int n)
{
    return 1.f - Pow(1.f - t, n);
}
float InOutPower(float t, int n)
{
    // Each half is the In curve squeezed into half the time and half the height.
    return t < 0.5f ? 0.5f * Pow(2.f * t, n) : 1.f - 0.5f * Pow(2.f - 2.f * t, n);
}

float OutBounce(float t)
{
    // n is d squared, so the first parabola reaches 1 at t = 1/d, where the next arc begins.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d)
        return n * t * t;
    if (t < 2.f / d)
    {
        // Centres the arc on its lowest point: at either edge t is 0.5/d away, which adds 0.25 to
        // the 0.75 floor and meets the neighbours at 1. The later arcs work alike with smaller
        // shifts.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t)
{
    // The formula misses the start slightly, giving about -0.0005 at t = 0, so both ends are
    // pinned.
    if (t <= 0.f || t >= 1.f)
        return t <= 0.f ? 0.f : 1.f;
    // A quarter-period phase shift makes the sine start at its zero crossing at t = 1.
    const float s = ElasticPeriod / 4.f;
    return -std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.f - s) * (2.f * Math::Pi) / ElasticPeriod);
}

float OutElastic(float t)
{
    if (t <= 0.f || t >= 1.f)
        return t <= 0.f ? 0.f : 1.f;
    const float s = ElasticPeriod / 4.f;
    return std::exp2(-10.f * t) * std::sin((t - s) * (2.f * Math::Pi) / ElasticPeriod) + 1.f;
}

float InOutElastic(float t)
{
    if (t <= 0.f || t >= 1.f)
        return t <= 0.f ? 0.f : 1.f;
    const float s = ElasticPeriodInOut / 4.f;
    const float u = 2.f * t - 1.f; // each half runs on its own unit of time
    const float wave = std::sin((u - s) * (2.f * Math::Pi) / ElasticPeriodInOut);
    // At u = 0 the wave is -1 and both branches give 0.5, so the halves join without a jump.
    return u < 0.f ? -0.5f * std::exp2(10.f * u) * wave : 0.5f * std::exp2(-10.f * u) * wave + 1.f;
}
} // namespace

float Evaluate(Ease ease, float t)
{
    // Written as a negated test because comparisons with NaN are false: NaN lands here and becomes
    // 0.
    if (!(t > 0.f))
        t = 0.f;
    else if (t > 1.f)
        t = 1.f;

    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * Math::Pi / 2.f);
    case Ease::OutSine:
        return std::sin(t * Math::Pi / 2.f);
    case Ease::InOutSine:
        return 0.5f * (1.f - std::cos(Math::Pi * t));
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // Without the test, t = 0 would give 2^-10, about 0.001, instead of 0.
        return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
    case Ease::OutExpo:
        return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo:
        if (t <= 0.f || t >= 1.f)
            return t;
        return t < 0.5f ? 0.5f * std::exp2(20.f * t - 10.f) : 1.f - 0.5f * std::exp2(10.f - 20.f * t);
    case Ease::InCirc:
        // The clamp above keeps the root's argument from going negative.
        return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.f - (1.f - t) * (1.f - t));
    case Ease::InOutCirc:
    {
        // Folds the second half back onto the first: t = 0.75 gives u = 0.5, and the result is
        // then taken from 1.
        const float u = t < 0.5f ? 2.f * t : 2.f - 2.f * t;
        const float half = 0.5f * (1.f - std::sqrt(1.f - u * u));
        return t < 0.5f ? half : 1.f - half;
    }
    case Ease::InBack:
        // Negative until t passes 1.70158 / 2.70158, about 0.63, which is the pull-back before the
        // move.
        return t * t * ((BackOvershoot + 1.f) * t - BackOvershoot);
    case Ease::OutBack:
    {
        const float u = t - 1.f;
        return 1.f + u * u * ((BackOvershoot + 1.f) * u + BackOvershoot);
    }
    case Ease::InOutBack:
    {
        const float u = t < 0.5f ? 2.f * t : 2.f - 2.f * t;
        const float half = 0.5f * u * u * ((BackOvershootInOut + 1.f) * u - BackOvershootInOut);
        return t < 0.5f ? half : 1.f - half;
    }
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBounce:
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // At t = 0.25 this takes OutBounce(0.5) = 0.765625 and gives 0.5 × 0.234375, about 0.117.
        return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * (1.f + OutBounce(2.f * t - 1.f));
    }
    return t;
}
} // namespace Platform
