/*
 * Checks a curve of keys sorted by time, from how keys are added to what Evaluate gives between,
 * on and outside them. Between two keys the value follows a cubic Hermite segment built from the
 * left key's out tangent and the right key's in tangent. The expected values come from closed
 * formulas, the smooth step, a known cubic and a straight line, and not from recorded output.
 * Comparisons are exact where the curve must return a key's own value and tolerant where rounding
 * comes in.
 */
#include "Platform/Animation/AnimationCurve.h"

#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Platform::AnimationCurve;
using Platform::Keyframe;

namespace
{
// This is what a Hermite segment comes down to when both tangents are zero. For s = 0.25 the
// weight is 0.1875 - 0.03125 = 0.15625 of the way from va to vb.
float SmoothStep(float va, float vb, float s)
{
    return va + (vb - va) * (3.f * s * s - 2.f * s * s * s);
}
} // namespace

TEST(AnimationCurveTest, EmptyCurveGivesZero)
{
    const AnimationCurve curve;
    for (float t : {-100.f, 0.f, 1.f, 1e9f})
        EXPECT_EQ(curve.Evaluate(t), 0.f);
    EXPECT_EQ(curve.LastValue(), 0.f);
    EXPECT_TRUE(curve.Empty());
}

TEST(AnimationCurveTest, KeysStaySortedAndDuplicateTimesAddNothing)
{
    AnimationCurve curve;
    // AddKey returns the index the key ends up at, and -1 when it is refused. A later insertion
    // shifts indices given out before: 10 is at 0 here, and at 2 once 2 and 6 are in.
    EXPECT_EQ(curve.AddKey(10.f, 1.f), 0);
    EXPECT_EQ(curve.AddKey(2.f, 5.f), 0);  // goes before 10
    EXPECT_EQ(curve.AddKey(6.f, -3.f), 1); // between
    EXPECT_EQ(curve.AddKey(12.f, 4.f), 3);
    EXPECT_EQ(curve.AddKey(6.f, 99.f), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(2.f, 42.f, 1.f, 1.f)), -1);

    ASSERT_EQ(curve.Length(), 4);
    const float times[] = {2.f, 6.f, 10.f, 12.f};
    const float values[] = {5.f, -3.f, 1.f, 4.f};
    for (int i = 0; i < 4; ++i)
    {
        // The keys at 2 and 6 still have their first values, so a refused duplicate does not
        // overwrite.
        EXPECT_EQ(curve[i].time, times[i]);
        EXPECT_EQ(curve[i].value, values[i]);
        EXPECT_EQ(curve.Evaluate(times[i]), values[i]);
    }
    EXPECT_EQ(curve.LastValue(), 4.f);

    // The list constructor follows the same rules.
    const AnimationCurve listed{{3.f, 1.f}, {1.f, 2.f}, {3.f, 7.f}};
    // The second key at time 3 is dropped, so the value there stays 1 and not 7.
    ASSERT_EQ(listed.Length(), 2);
    EXPECT_EQ(listed[0].time, 1.f);
    EXPECT_EQ(listed[1].value, 1.f);
}

TEST(AnimationCurveTest, NonFiniteTimeIsRejectedAndLogged)
{
    AnimationCurve curve{{0.f, 1.f}};
    Platform::Log::Capture log;
    // NaN compares false with every time, so it has no place in a sorted list.
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 3.f), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::infinity(), 3.f), -1);
    EXPECT_EQ(curve.Length(), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeys)
{
    const AnimationCurve curve{{-2.f, 0.5f}, {15.f, -2.4f}, {40.f, 3.f}};
    EXPECT_EQ(curve.Evaluate(-2.0001f), 0.5f);
    EXPECT_EQ(curve.Evaluate(-1e30f), 0.5f);
    EXPECT_EQ(curve.Evaluate(-std::numeric_limits<float>::infinity()), 0.5f);
    // NaN is neither before nor after a key; it gives the first value.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.5f);
    EXPECT_EQ(curve.Evaluate(40.0001f), 3.f);
    EXPECT_EQ(curve.Evaluate(1e30f), 3.f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 3.f);

    const AnimationCurve single{{5.f, 7.f}};
    for (float t : {-1.f, 5.f, 9.f})
        EXPECT_EQ(single.Evaluate(t), 7.f);
}

TEST(AnimationCurveTest, ZeroTangentsGiveTheSmoothStepOnEverySegment)
{
    // Segments of different lengths and directions, as a racer's path curve has.
    const AnimationCurve curve{{-2.f, 0.f}, {15.f, 0.f}, {23.5f, 1.5f}, {24.f, -2.4f}, {524.f, 10.f}};
    for (int k = 0; k + 1 < curve.Length(); ++k)
    {
        const Keyframe& a = curve[k];
        const Keyframe& b = curve[k + 1];
        for (int i = 0; i < 64; ++i)
        {
            const float t = a.time + (b.time - a.time) * static_cast<float>(i) / 64.f;
            // Taken back from the rounded t, not from i / 64, so the rounding of t does not count
            // as an error of the curve.
            const float s = (t - a.time) / (b.time - a.time);
            EXPECT_FLOAT_EQ(curve.Evaluate(t), SmoothStep(a.value, b.value, s))
                << "segment " << k << " t " << t;
        }
    }
    // Flat segment stays exactly flat; the midpoint of a step is exactly halfway.
    EXPECT_EQ(curve.Evaluate(6.5f), 0.f);
    // Halfway down from 1.5 to -2.4 is -0.45.
    EXPECT_EQ(curve.Evaluate(23.75f), SmoothStep(1.5f, -2.4f, 0.5f));
}

TEST(AnimationCurveTest, TangentsAreScaledByTheKeyInterval)
{
    // Hermite reproduces any cubic: f(t) = t³ − 3t² + 2t on [0, 2] has f' = 2 at both ends.
    const AnimationCurve cubic{Keyframe(0.f, 0.f, 0.f, 2.f), Keyframe(2.f, 0.f, 2.f, 0.f)};
    for (int i = 0; i <= 40; ++i)
    {
        const float t = 2.f * static_cast<float>(i) / 40.f;
        EXPECT_NEAR(cubic.Evaluate(t), t * t * t - 3.f * t * t + 2.f * t, 1e-5f) << t;
    }

    // A line's slope as both tangents gives the line itself, over any interval.
    const AnimationCurve line = AnimationCurve::Linear(1.f, -4.f, 9.f, 12.f);
    for (float t : {1.f, 2.f, 4.5f, 8.999f, 9.f})
        EXPECT_NEAR(line.Evaluate(t), -4.f + 2.f * (t - 1.f), 1e-5f) << t;

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), SmoothStep(0.f, 1.f, 0.25f));
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite out tangent affects only the segment to its right, which jumps to 5 exactly at
    // t = 1. The next segment is smooth again.
    const AnimationCurve stepped{Keyframe(0.f, 1.f, 0.f, inf), Keyframe(1.f, 5.f), Keyframe(2.f, 0.f)};
    EXPECT_EQ(stepped.Evaluate(0.5f), 1.f);
    EXPECT_EQ(stepped.Evaluate(0.999f), 1.f);
    EXPECT_EQ(stepped.Evaluate(1.f), 5.f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.5f), SmoothStep(5.f, 0.f, 0.5f));
}
