#include "Platform/Audio/SynthFilter.h"

#include "Platform/Audio/SynthBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Platform;

namespace
{
struct Levels
{
    float low, band, high;
};

// Peak of each output over the second half of a second of a sine at `frequency`, once the
// filter has settled.
Levels Through(float frequency, float cutoff)
{
    SynthFilter filter(0.7f);
    Levels peak{0.f, 0.f, 0.f};
    const size_t n = SynthBuffer::SampleRate / 2;
    for (size_t i = 0; i < n; ++i)
    {
        filter.Run(std::sin(2.f * SynthBuffer::Pi * frequency * SynthBuffer::TimeOf(i)), cutoff);
        if (i < n / 2)
            continue;
        peak.low = std::max(peak.low, std::fabs(filter.Low()));
        peak.band = std::max(peak.band, std::fabs(filter.Band()));
        peak.high = std::max(peak.high, std::fabs(filter.High()));
    }
    return peak;
}
} // namespace

TEST(SynthFilter, EachOutputPassesItsOwnBand)
{
    const float cutoff = 1000.f;
    const Levels below = Through(100.f, cutoff);
    const Levels at = Through(1000.f, cutoff);
    const Levels above = Through(5000.f, cutoff);
    EXPECT_NEAR(below.low, 1.f, 0.1f);
    EXPECT_LT(below.high, 0.1f);
    EXPECT_NEAR(above.high, 1.f, 0.15f);
    EXPECT_LT(above.low, 0.1f);
    EXPECT_GT(at.band, 2.f * below.band);
    EXPECT_GT(at.band, 2.f * above.band);
}

TEST(SynthFilter, ACutOffBeyondTheStableRangeStaysBounded)
{
    // Asked for well above a seventh of the sample rate, where the filter itself would blow up,
    // it holds its limit: every output of every sample stays small.
    SynthFilter filter(0.7f);
    for (size_t i = 0; i < SynthBuffer::SampleRate / 2; ++i)
    {
        filter.Run(std::sin(2.f * SynthBuffer::Pi * 3000.f * SynthBuffer::TimeOf(i)), 16000.f);
        for (float v : {filter.Low(), filter.Band(), filter.High()})
            ASSERT_LE(std::fabs(v), 10.f) << "sample " << i; // false for NaN too
    }
}
