/*
 * Checks the path from an empty sample buffer to a finished clip: Decay shapes a level over time,
 * AddTone adds a fading tone onto the samples, and ToClip scales the result to a fixed peak and
 * fades its ends. Tones are judged by measured properties such as peak and sign changes, not
 * sample by sample.
 */
#include "Platform/Audio/SynthBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Platform;

namespace
{
float PeakOf(const std::vector<float>& s)
{
    float peak = 0.f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    return peak;
}
} // namespace

TEST(SynthBuffer, DecayRisesOverTheAttackThenFallsByItsTimeConstant)
{
    struct Case
    {
        float t, expected;
    };
    const float attack = 0.01f, tau = 0.1f;
    // The rise is linear, so half of the 0.01 attack gives 0.5. The fall is counted from the end
    // of the attack: t = 0.11 is one time constant later and gives exp(-1).
    const Case cases[] = {
        {-0.001f, 0.f},          {0.f, 0.f}, {0.005f, 0.5f}, {0.01f, 1.f}, {0.11f, std::exp(-1.f)},
        {0.21f, std::exp(-2.f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SynthBuffer::Decay(c.t, attack, tau), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(SynthBuffer, AToneStartsOnTimeAtItsPitchAndFades)
{
    SynthBuffer b(0.5f);
    ASSERT_EQ(b.Count(), static_cast<size_t>(SynthBuffer::SampleRate / 2));
    const float pure[] = {1.f};
    b.AddTone(0.1f, 440.f, 0.5f, 0.05f, pure);
    const size_t start = static_cast<size_t>(0.1f * SynthBuffer::SampleRate);
    EXPECT_EQ(PeakOf(std::vector<float>(b.samples.begin(), b.samples.begin() + static_cast<long>(start))),
              0.f);
    // Over the first 50 ms: about two sign changes per period of 440 Hz.
    const size_t window = SynthBuffer::SampleRate / 20;
    int crossings = 0;
    for (size_t i = start + 1; i < start + window; ++i)
        crossings += (b.samples[i - 1] < 0.f) != (b.samples[i] < 0.f);
    // 50 ms of 440 Hz holds 22 periods and so 44 sign changes; the margin of 2 covers the window's
    // edges.
    EXPECT_NEAR(crossings, 2 * 440 / 20, 2);
    const std::vector<float> early(b.samples.begin() + static_cast<long>(start),
                                   b.samples.begin() + static_cast<long>(start + window));
    // This window opens 200 ms into the tone, four times the 0.05 passed above. exp(-4) is about
    // 0.018, well under the 5% allowed below.
    const std::vector<float> late(b.samples.begin() + static_cast<long>(start + 4 * window),
                                  b.samples.begin() + static_cast<long>(start + 5 * window));
    EXPECT_GT(PeakOf(early), 0.4f);
    EXPECT_LT(PeakOf(late), 0.05f * PeakOf(early));

    // Tones add: a second one on top raises the level where both sound.
    const float before = PeakOf(early);
    b.AddTone(0.1f, 440.f, 0.5f, 0.05f, pure);
    // The same tone from the same start is in phase with the first, so the peak doubles exactly
    // but for rounding.
    EXPECT_NEAR(PeakOf(std::vector<float>(b.samples.begin() + static_cast<long>(start),
                                          b.samples.begin() + static_cast<long>(start + window))),
                2.f * before, 1e-4f);
}

TEST(SynthBuffer, TheClipIsScaledToThePeakAndFadedAtBothEnds)
{
    struct Case
    {
        const char* name;
        float level; // of every sample before finishing
        float peak;  // of the clip
    };
    // Loud is scaled down and quiet is scaled up, its sign not mattering. Silence has no peak to
    // divide by and must stay 0.
    const Case cases[] = {
        {"loud", 3.f, SynthBuffer::Peak}, {"quiet", -0.01f, SynthBuffer::Peak}, {"silent", 0.f, 0.f}};
    for (const Case& c : cases)
    {
        SynthBuffer b(0.2f);
        std::fill(b.samples.begin(), b.samples.end(), c.level);
        // Read before ToClip, so that the check does not depend on what the call leaves in the
        // buffer.
        const size_t count = b.Count();
        const auto clip = b.ToClip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->SampleRate(), SynthBuffer::SampleRate);
        ASSERT_EQ(clip->SampleCount(), count) << c.name;
        const auto& s = clip->Samples();
        EXPECT_NEAR(PeakOf(s), c.peak, 1e-5f) << c.name;
        EXPECT_EQ(s.front(), 0.f) << c.name;
        EXPECT_LT(std::fabs(s.back()), 1e-3f) << c.name;
        for (float v : s)
            ASSERT_TRUE(std::isfinite(v)) << c.name;
    }
    // An empty buffer has nothing to fade or scale.
    SynthBuffer tiny(0.f);
    EXPECT_EQ(tiny.ToClip("none")->SampleCount(), 0u);
}
