/*
 * Checks the easing curves as plain functions from progress to eased value. General rules are
 * tested over all curves or whole families on a grid of points: fixed ends, clamping, finite
 * results, and the symmetry between the In, Out and InOut forms. Hand-computed values then pin
 * single curves, since a wrong curve could still be symmetric. The ends are compared exactly,
 * because a finished animation must land on its target, while points in between get a small
 * tolerance.
 */
#include "Platform/Tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Platform::Ease;
using Platform::EaseCount;
using Platform::Evaluate;

namespace
{
// Groups the three forms of one curve, so that the relations between them can be checked in a
// single loop.
struct Family
{
    const char* name;
    Ease in, out, inOut;
};

// Ten families of three make 30 curves. Linear is the remaining one of the 31 and has no separate
// forms.
const Family families[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Converts before dividing, as integer division would give 0 for every i below n. It reaches
// exactly 1 at i equal to n, and n must not be 0.
float At(int i, int n)
{
    return static_cast<float>(i) / static_cast<float>(n);
}
} // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // The loop casts 0 to 30 to Ease, so the count is checked first. A new curve makes this fail
    // and points to the tables here that need it too.
    ASSERT_EQ(EaseCount, 31);
    for (int e = 0; e < EaseCount; ++e)
    {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(Evaluate(ease, 0.f), 0.f) << "ease " << e;
        EXPECT_EQ(Evaluate(ease, 1.f), 1.f) << "ease " << e;
        // Clamped outside [0, 1]; NaN reads as the start.
        EXPECT_EQ(Evaluate(ease, -3.f), 0.f) << "ease " << e;
        EXPECT_EQ(Evaluate(ease, 7.f), 1.f) << "ease " << e;
        EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.f) << "ease " << e;
        // Between the ends only finiteness is required, because Back and Elastic may leave the
        // range 0 to 1.
        for (int i = 0; i <= 200; ++i)
            ASSERT_TRUE(std::isfinite(Evaluate(ease, At(i, 200)))) << "ease " << e;
    }
}

TEST(EaseTest, OutIsInMirroredAndInOutJoinsTheTwoHalves)
{
    for (const Family& f : families)
    {
        for (int i = 0; i <= 100; ++i)
        {
            const float t = At(i, 100);
            // Out is In turned by half a circle about the middle. For Quad at t 0.25, In(0.75) is
            // 0.5625, so Out must be 0.4375.
            EXPECT_NEAR(Evaluate(f.out, t), 1.f - Evaluate(f.in, 1.f - t), 2e-6f) << f.name << " t " << t;
            EXPECT_NEAR(Evaluate(f.inOut, t), 1.f - Evaluate(f.inOut, 1.f - t), 2e-6f)
                << f.name << " t " << t;
            // Back's and Elastic's InOut have their own overshoot and period; the others are In
            // squeezed into the first half.
            if (f.in != Ease::InElastic && f.in != Ease::InBack && t < 0.5f)
            {
                // Half the time and half the height: Cubic at t 0.25 is half of In(0.5), 0.5 *
                // 0.125 = 0.0625, the figure also listed in KnownValues.
                EXPECT_NEAR(Evaluate(f.inOut, t), 0.5f * Evaluate(f.in, 2.f * t), 2e-6f)
                    << f.name << " t " << t;
            }
        }
        // Both halves have to meet in the middle, or the motion would jump there.
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-6f) << f.name;
    }
}

TEST(EaseTest, KnownValues)
{
    struct Case
    {
        Ease ease;
        float t, expected;
    };
    // Rows can be checked against each other: InBounce at 0.5 is 1 minus OutBounce at 0.5, 1 -
    // 0.765625 = 0.234375. The power curves follow directly, such as OutQuint at 0.5 with 1 -
    // 0.5^5 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},     // 1 − cos(π/4)
        {Ease::InOutSine, 0.25f, 0.14644661f}, // (1 − cos(π/4)) / 2
        {Ease::OutExpo, 0.5f, 0.96875f},       // 1 − 2^−5
        {Ease::InOutExpo, 0.25f, 0.015625f},   // 2^−5 / 2
        {Ease::OutCirc, 0.5f, 0.8660254f},     // √0.75
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.15f, 1.35355339f}, // 1 + 2^−1.5 at the first crest
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
}

// With a period of 0.3, OutElastic should cross 1 at 0.075, 0.225 and so on up to 0.825. For
// InOutElastic the four crossings run from 0.55625 to 0.89375.
TEST(EaseTest, BackOvershootsByTenPercentAndElasticHasPeriodPointThree)
{
    // 1.70158 is the overshoot constant that makes Back dip (In) or peak (Out) by 10 %.
    float lowest = 1.f, highest = 0.f;
    // The extremes are found by sampling, so the result can miss the true peak slightly, hence the
    // wider tolerance below.
    for (int i = 0; i <= 10000; ++i)
    {
        lowest = std::fmin(lowest, Evaluate(Ease::InBack, At(i, 10000)));
        highest = std::fmax(highest, Evaluate(Ease::OutBack, At(i, 10000)));
    }
    EXPECT_NEAR(lowest, -0.1f, 2e-4f);
    EXPECT_NEAR(highest, 1.1f, 2e-4f);

    // OutElastic crosses 1 every half period, starting a quarter period in.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.075f + 0.15f * static_cast<float>(k)), 1.f, 1e-5f) << k;
    // InOutElastic's second half crosses 1 every 0.1125 (half of 0.225) from 0.5 + 0.05625.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.55625f + 0.1125f * static_cast<float>(k)), 1.f, 1e-5f)
            << k;
}

TEST(EaseTest, UnknownKindEasesLinearly)
{
    // EaseCount is the first value past the last curve and -1 lies below the first, so both sides
    // of the valid range are covered.
    EXPECT_EQ(Evaluate(static_cast<Ease>(EaseCount), 0.37f), 0.37f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(-1), 0.6f), 0.6f);
}
