/*
 * Draws long runs from seeded noise and checks that they repeat for a seed, stay in range and are
 * spread evenly around zero. The seeds are fixed, so a run gives the same verdict each time.
 */
#include "Platform/Audio/SynthNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Platform::SynthNoise;

namespace
{
std::vector<float> Draw(uint32_t seed, int count)
{
    SynthNoise noise(seed);
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
        out.push_back(noise.Next());
    return out;
}
} // namespace

TEST(SynthNoise, ASeedGivesOneSequenceOfUniformValuesInRange)
{
    EXPECT_EQ(Draw(7u, 100), Draw(7u, 100));
    EXPECT_NE(Draw(7u, 100), Draw(8u, 100));
    // Seed 0 would stick a xorshift at zero for ever; it must still make noise.
    for (uint32_t seed : {0u, 1u, 0x5eed01u})
    {
        const std::vector<float> v = Draw(seed, 20000);
        double sum = 0.0;
        int negative = 0;
        for (float x : v)
        {
            ASSERT_GE(x, -1.f) << seed;
            ASSERT_LT(x, 1.f) << seed;
            sum += x;
            negative += x < 0.f;
        }
        EXPECT_NEAR(sum / static_cast<double>(v.size()), 0.0, 0.02) << seed;
        // Half of 20000 fair draws are negative, with a standard deviation of about 71, so 400 is
        // a wide margin.
        EXPECT_NEAR(negative, 10000, 400) << seed;
    }
    SynthNoise noise(3u);
    for (int i = 0; i < 1000; ++i)
    {
        const float x = noise.Between(2.f, 5.f);
        ASSERT_GE(x, 2.f);
        ASSERT_LE(x, 5.f);
    }
}
