#include "Platform/Host/DynamicResolution.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
// The scale after `frames` frames whose work is `ms(scale)` milliseconds at the scale they ran at.
template <class Cost> float Frames(DynamicResolution& resolution, int frames, Cost ms)
{
    for (int i = 0; i < frames; ++i)
        resolution.Next(ms(resolution.Scale()) / 1000.0);
    return resolution.Scale();
}
} // namespace

TEST(DynamicResolution, HeavyFramesStepDownToTheFloorAndNoFurther)
{
    DynamicResolution resolution;
    EXPECT_FLOAT_EQ(resolution.Scale(), 1.f);
    EXPECT_FLOAT_EQ(Frames(resolution, 600, [](float) { return 40.0; }), DynamicResolution::Floor);
}

TEST(DynamicResolution, LightFramesKeepOrGoBackToFullSize)
{
    DynamicResolution resolution;
    EXPECT_FLOAT_EQ(Frames(resolution, 300, [](float) { return 5.0; }), 1.f);
    Frames(resolution, 300, [](float) { return 40.0; });
    EXPECT_FLOAT_EQ(Frames(resolution, 600, [](float) { return 5.0; }), 1.f);
}

TEST(DynamicResolution, SettlesWhereTheFrameFitsWithoutSwinging)
{
    // 4 ms of fixed work and 20 ms of pixels at full size: fits at about 0.75 and not at 0.85.
    const auto cost = [](float scale) { return 4.0 + 20.0 * static_cast<double>(scale * scale); };
    DynamicResolution resolution;
    const float settled = Frames(resolution, 600, cost);
    EXPECT_LT(cost(settled), 1000.0 / 60.0);
    EXPECT_GE(settled, DynamicResolution::Floor);
    EXPECT_GT(cost(settled + DynamicResolution::Step), 0.75 * 1000.0 / 60.0)
        << "a step larger would still fit well";
    // No more changes once settled.
    for (int i = 0; i < 300; ++i)
    {
        resolution.Next(cost(resolution.Scale()) / 1000.0);
        EXPECT_FLOAT_EQ(resolution.Scale(), settled) << "frame " << i;
    }
}

TEST(DynamicResolution, FramesLateTooOftenStepDownThoughTheAverageFits)
{
    // 10 ms frames with a late one now and then: the average (about 11 ms) fits either way.
    const auto every = [](int n)
    { return [n, frame = 0](float) mutable { return ++frame % n == 0 ? 25.0 : 10.0; }; };
    DynamicResolution often;
    EXPECT_LT(Frames(often, 600, every(10)), 1.f) << "one frame in ten late";
    DynamicResolution rarely;
    EXPECT_FLOAT_EQ(Frames(rarely, 600, every(200)), 1.f) << "one frame in two hundred late";
}
