/*
 * Pins down the exact output of a seeded pseudo-random generator, then the ranges and spread of
 * the draws built on it. Most tests seed the generator, draw from it, and compare word for word
 * with a separate model seeded alike, so one word too many or too few shows up as a mismatch from
 * then on. The generator's state is global: the fixture saves it before each test and puts it back
 * afterwards. Single edge cases are reached by writing a chosen state instead of searching for a
 * seed.
 */
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

using Platform::Random;

namespace
{
// A second formulation of the generator: 64-bit words masked to 32 bits, state in an array.
struct Reference
{
    // Each element stays below 2^32, although it is held in 64 bits.
    std::array<uint64_t, 4> s{};
    explicit Reference(int32_t seed)
    {
        // Widening first and masking afterwards gives a negative seed its two's complement bits:
        // -7 becomes 0xFFFFFFF9.
        s[0] = static_cast<uint64_t>(static_cast<int64_t>(seed)) & 0xFFFFFFFFu;
        // The product of two values below 2^32 fits in 64 bits, so the mask alone does the
        // wrap-around.
        for (int i = 1; i < 4; ++i)
            s[i] = (1812433253ull * s[i - 1] + 1ull) & 0xFFFFFFFFull;
    }
    uint32_t Next()
    {
        // A left shift by 11 can set bits up to 42; without the mask they would come back down
        // through the right shift by 8.
        const uint64_t t = (s[0] ^ (s[0] << 11)) & 0xFFFFFFFFull;
        const uint64_t w = s[3];
        // The whole new array is built before it is assigned, so the right-hand side still reads
        // the old elements. The last element is both the newest state word and the value returned.
        s = {s[1], s[2], s[3], (w ^ (w >> 19) ^ t ^ (t >> 8)) & 0xFFFFFFFFull};
        return static_cast<uint32_t>(s[3]);
    }
};

// Restores the global sequence so these tests do not shift anyone else's draws.
class RandomTest : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = Random::GetState(); }
    void TearDown() override { Random::SetState(m_saved); }

    // A state whose next word is `w ^ (w >> 19)`: with x = 0 the xorshift term vanishes.
    static void NextWordFrom(uint32_t w) { Random::SetState({0u, 1u, 1u, w}); }

private:
    Random::State m_saved;
};
} // namespace

TEST_F(RandomTest, FirstWordsMatchValuesWorkedOutByHand)
{
    // Worked out separately with arbitrary-precision integers and explicit masking.
    struct Case
    {
        int32_t seed;
        std::array<uint32_t, 4> words;
    };
    const Case cases[] = {
        {0, {1900725526u, 1900725046u, 559298752u, 107093222u}},
        {42, {4076870683u, 2922739962u, 1700172395u, 2620808347u}},
        {-7, {2253860592u, 3560950474u, 372115262u, 671659174u}},
    };
    for (const Case& c : cases)
    {
        Random::InitState(c.seed);
        for (uint32_t expected : c.words)
            EXPECT_EQ(Random::NextUInt(), expected) << "seed " << c.seed;
    }
}

TEST_F(RandomTest, LongSequenceMatchesSecondFormulation)
{
    for (int32_t seed : {1, 123456789, INT32_MIN, INT32_MAX})
    {
        Random::InitState(seed);
        Reference ref(seed);
        for (int i = 0; i < 10000; ++i)
            ASSERT_EQ(Random::NextUInt(), ref.Next()) << "seed " << seed << " draw " << i;
    }
}

TEST_F(RandomTest, EveryDrawKindAdvancesTheOneSharedSequence)
{
    Random::InitState(2024);
    // The two generators are independent objects, so the order in which a comparison evaluates its
    // arguments does not matter.
    Reference ref(2024);
    // One word per Value, per Range(float), per Range(int) with a non-empty range; two per sphere point.
    EXPECT_EQ(Random::Value(), static_cast<float>(ref.Next() & 0x7FFFFFu) / 8388607.f);
    // The width is 10 - 3 = 7, so the remainder is 0 to 6 and the result 3 to 9.
    EXPECT_EQ(Random::Range(3, 10), static_cast<int32_t>(3u + ref.Next() % 7u));
    EXPECT_EQ(Random::Range(-2.f, 6.f),
              -2.f + 8.f * (static_cast<float>(ref.Next() & 0x7FFFFFu) / 8388607.f));
    EXPECT_EQ(Random::Range(5, 5), 5); // draws nothing
    Random::OnUnitSphere();
    ref.Next();
    ref.Next();
    // Agrees only if exactly 1 + 1 + 1 + 0 + 2 = 5 words were used up above.
    EXPECT_EQ(Random::NextUInt(), ref.Next());
}

TEST_F(RandomTest, ReseedingRestartsTheSequence)
{
    Random::InitState(77);
    const float a = Random::Value();
    const int32_t b = Random::Range(0, 1000);
    Random::InitState(77);
    // The draws must come in the same order as before, since both kinds take their words from one
    // sequence.
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

TEST_F(RandomTest, IntRangeExcludesMaxAndHandlesEmptyAndNegativeRanges)
{
    struct Case
    {
        int32_t min, max;
    };
    const Case cases[] = {
        {0, 3}, {-10, -5}, {-4, 4}, {7, 8}, {INT32_MIN, INT32_MAX}, {INT32_MIN, INT32_MIN + 2}};
    for (const Case& c : cases)
    {
        Random::InitState(9);
        Reference ref(9);
        // Subtracting as unsigned avoids signed overflow: INT32_MIN to INT32_MAX has the width
        // 0xFFFFFFFF, which no int32_t can hold.
        const uint32_t width = static_cast<uint32_t>(c.max) - static_cast<uint32_t>(c.min);
        bool sawMin = false, sawLast = false;
        for (int i = 0; i < 2000; ++i)
        {
            const int32_t v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ASSERT_EQ(v, static_cast<int32_t>(static_cast<uint32_t>(c.min) + ref.Next() % width));
            sawMin |= v == c.min;
            sawLast |= v == c.max - 1;
        }
        // Only narrow ranges can be expected to show both ends in 2000 draws; the widest case has
        // about 4.3 billion values.
        if (width <= 8)
        {
            EXPECT_TRUE(sawMin) << c.min << ".." << c.max;
            EXPECT_TRUE(sawLast) << c.min << ".." << c.max;
        }
    }

    // An empty or inverted range gives min and leaves the sequence where it was.
    Random::InitState(5);
    Reference ref(5);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -20), 4);
    EXPECT_EQ(Random::Range(-3, -9), -3);
    EXPECT_EQ(Random::NextUInt(), ref.Next());
}

TEST_F(RandomTest, ValueReachesBothEndsExactly)
{
    // w = 0x7FFFF0 gives the word 0x7FFFFF: all 23 low bits set.
    NextWordFrom(0x7FFFF0u);
    EXPECT_EQ(Random::NextUInt(), 0x7FFFFFu);
    NextWordFrom(0x7FFFF0u);
    EXPECT_EQ(Random::Value(), 1.f);
    NextWordFrom(0x7FFFF0u);
    // The float range includes its maximum, unlike the integer one.
    EXPECT_EQ(Random::Range(2.5f, 7.f), 7.f);
    NextWordFrom(0x7FFFF0u);
    EXPECT_EQ(Random::Range(-5.f, -1.f), -1.f);

    // w = 0x80001000 gives the word 0x80000000: none of the low bits set.
    NextWordFrom(0x80001000u);
    EXPECT_EQ(Random::NextUInt(), 0x80000000u);
    NextWordFrom(0x80001000u);
    EXPECT_EQ(Random::Value(), 0.f);
    NextWordFrom(0x80001000u);
    EXPECT_EQ(Random::Range(2.5f, 7.f), 2.5f);
}

TEST_F(RandomTest, DrawsStayInsideTheirBoundsAndSpreadOverThem)
{
    Random::InitState(31337);
    double sum = 0;
    float lo = 1.f, hi = 0.f;
    const int n = 100000;
    for (int i = 0; i < n; ++i)
    {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
        sum += v;

        const float r = Random::Range(-5.f, 15.f);
        ASSERT_GE(r, -5.f);
        ASSERT_LE(r, 15.f);
    }
    // The mean of this many uniform draws strays by about 0.001, so the tolerance leaves ample
    // room.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST_F(RandomTest, OnUnitSphereIsUnitLengthAndCoversEveryDirection)
{
    Random::InitState(3);
    Platform::Vector3 mean(0.f);
    int octants[8] = {};
    const int n = 20000;
    for (int i = 0; i < n; ++i)
    {
        const Platform::Vector3 v = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(v), 1.f, 1e-5f);
        mean += v;
        // Each positive component sets one bit of the index: signs (+, -, +) give 1 + 0 + 4 = 5.
        ++octants[(v.x > 0) + 2 * (v.y > 0) + 4 * (v.z > 0)];
    }
    mean /= static_cast<float>(n);
    // Directions spread evenly cancel out; a bias towards one side would leave a longer mean.
    EXPECT_LT(glm::length(mean), 0.03f);
    for (int count : octants)
        EXPECT_NEAR(count, n / 8, n / 40);
}
