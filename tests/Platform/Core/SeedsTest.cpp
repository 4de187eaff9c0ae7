#include "Platform/Core/Seeds.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using Platform::Random;
using Platform::Seeds;

namespace
{
// Puts the run's seed and the global sequence back, so these tests shift no one else's draws.
class SeedsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_seed = Seeds::RunSeed();
        m_state = Random::GetState();
    }
    void TearDown() override
    {
        Seeds::SetRunSeed(m_seed);
        Random::SetState(m_state);
    }

    // What a run with `seed` draws from each source, in a fixed order.
    static std::vector<uint32_t> Draws(uint32_t seed)
    {
        Seeds::SetRunSeed(seed);
        std::vector<uint32_t> out{Random::NextUInt(), Random::NextUInt(), Seeds::For("finger")};
        for (int i = 0; i < 3; ++i)
            out.push_back(Seeds::Next("particles"));
        out.push_back(Seeds::Next("bonus"));
        return out;
    }

private:
    uint32_t m_seed = 0;
    Random::State m_state;
};
} // namespace

TEST_F(SeedsTest, TheSameRunSeedGivesTheSameDrawsFromEverySourceAndAnotherSeedOthers)
{
    const std::vector<uint32_t> first = Draws(12345);
    EXPECT_EQ(Draws(12345), first) << "a second run of the same seed starts every sequence again";
    const std::vector<uint32_t> other = Draws(12346);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_NE(other[i], first[i]) << "draw " << i << " of a neighbouring seed";
}

TEST_F(SeedsTest, EachPurposeHasItsOwnStreamThatOthersDrawingDoNotShift)
{
    Seeds::SetRunSeed(99);
    const uint32_t bonus = Seeds::Next("bonus");
    Seeds::SetRunSeed(99);
    for (int i = 0; i < 10; ++i)
        Seeds::Next("particles");
    Random::NextUInt();
    EXPECT_EQ(Seeds::Next("bonus"), bonus);

    // Purposes, and the steps of one purpose's sequence, give distinct seeds.
    std::set<uint32_t> seen{Seeds::For("game"), Seeds::For("finger"), Seeds::For("bonus")};
    for (int i = 0; i < 100; ++i)
        seen.insert(Seeds::Next("particles"));
    EXPECT_EQ(seen.size(), 103u);
}
