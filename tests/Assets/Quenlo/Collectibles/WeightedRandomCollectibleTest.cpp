// The weighted random pick: chances by weight among the members that can still be given, the
// override on the first pick, its counters, and the fallback when nothing is left.
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectible.h"
#include "Assets/Quenlo/Collectibles/HandMadeModel.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace Quenlo::Meta::Collectibles;
// As a bound it is out of reach for the amounts used here, so a member that has it can be given
// however often it is drawn.
constexpr double Unlimited = std::numeric_limits<double>::max();

// Starting state of one member of a case; the fields go to model.Add in this order. A member with
// amount equal to maxAmount starts maxed out, as {2, 1, 1} does.
struct Member
{
    int32_t id;
    double amount;
    double maxAmount;
};

TEST(WeightedRandomCollectible, DrawsByWeightAmongTheMembersThatCanBeGiven)
{
    struct Case
    {
        std::string name;
        std::vector<Member> members;
        // Matched to the members by position, not by id. The list may be shorter than the members
        // or empty, which the cases below use on purpose.
        std::vector<int32_t> weights;
        bool excludePickedElements;
        /// Share of the draws each member must get, from..to.
        std::map<int32_t, std::pair<double, double>> shares;
    };
    // The expected share is a member's weight over the sum of the weights still in play. Weights
    // 1, 3, 0 give 1/4, 3/4 and 0, checked as 0.22..0.28, 0.72..0.78 and exactly 0. Weights {-5,
    // 1} for three members count as 0, 1, 1, so the last two get half each.
    const std::vector<Case> cases = {
        {"weights 1:3:0",
         {{2, 0, Unlimited}, {3, 0, Unlimited}, {4, 0, Unlimited}},
         {1, 3, 0},
         false,
         {{2, {0.22, 0.28}}, {3, {0.72, 0.78}}, {4, {0, 0}}}},
        {"no weights: even",
         {{2, 0, Unlimited}, {3, 0, Unlimited}},
         {},
         false,
         {{2, {0.46, 0.54}}, {3, {0.46, 0.54}}}},
        {"a missing weight counts 1, a negative one 0",
         {{2, 0, Unlimited}, {3, 0, Unlimited}, {4, 0, Unlimited}},
         {-5, 1},
         false,
         {{2, {0, 0}}, {3, {0.46, 0.54}}, {4, {0.46, 0.54}}}},
        {"the maxed-out member is skipped, however heavy",
         {{2, 1, 1}, {3, 0, 1}},
         {9, 1},
         false,
         {{2, {0, 0}}, {3, {1, 1}}}},
        {"an owned member stays in without exclusion",
         {{2, 1, 5}, {3, 0, 5}},
         {1, 1},
         false,
         {{2, {0.46, 0.54}}, {3, {0.46, 0.54}}}},
        {"an owned member is skipped with exclusion",
         {{2, 1, 5}, {3, 0, 5}},
         {1, 1},
         true,
         {{2, {0, 0}}, {3, {1, 1}}}},
    };
    // With 4000 draws the standard deviation of a share of one half is about 0.008, so the margin
    // of 0.04 is some five deviations wide. Fewer draws would need wider ranges.
    constexpr int Draws = 4000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts from the same seed, so its shares do not depend on how many cases ran
        // before it.
        Platform::Random::InitState(11);
        HandMadeModel model;
        std::vector<int32_t> ids;
        for (const Member& m : c.members)
        {
            model.Add(m.id, m.amount, m.maxAmount);
            // Kept in the order of the members, because the weights are lined up with the ids by
            // index.
            ids.push_back(m.id);
        }
        auto& pick = model.AddWeighted(50,
                                       [&](WeightedRandomCollectibleConfig& config)
                                       {
                                           config.collectiblesIds = ids;
                                           config.weights = c.weights;
                                           config.excludePickedElements = c.excludePickedElements;
                                       });
        // The config names its members only by id, so filling comes after all members and the pick
        // have been added.
        model.Fill();
        std::map<int32_t, int> drawn;
        for (int i = 0; i < Draws; ++i)
        {
            // Picks without collecting, so the amounts stay as the case set them. The case where
            // member 3 has room for a single unit relies on this: it must still be drawn 4000
            // times out of 4000.
            const ICollectible* picked = pick.RandomPick();
            ASSERT_NE(picked, nullptr);
            ++drawn[picked->Id()];
        }
        for (const auto& [id, range] : c.shares)
        {
            // Indexing the map adds a 0 for a member that was never drawn, which is how the 0..0
            // ranges are met. The cast keeps the division from being done in integers.
            const double share = static_cast<double>(drawn[id]) / Draws;
            EXPECT_GE(share, range.first) << "member " << id;
            EXPECT_LE(share, range.second) << "member " << id;
        }
    }
}

TEST(WeightedRandomCollectible, TheOverrideComesFirstThenTheWeightsAndEachPickIsCounted)
{
    Platform::Random::InitState(3);
    HandMadeModel model;
    Collectible& common = model.Add(2, 0, Unlimited);
    Collectible& rare = model.Add(3, 0, Unlimited);
    auto& pick = model.AddWeighted(50,
                                   [](WeightedRandomCollectibleConfig& config)
                                   {
                                       config.collectiblesIds = {2, 3};
                                       // With weight 0 the draw can't give member 3, so a unit of
                                       // it can only come from the override.
                                       config.weights = {1, 0};
                                       config.overrideId = 3;
                                   });
    model.Fill();
    // One unit first, so that Last() can be checked after exactly one pick.
    pick.CollectDelta(1, true);
    ASSERT_NE(pick.Last(), nullptr);
    EXPECT_EQ(pick.Last()->Id(), 3) << "the override, though its weight is 0";
    // Four units are four picks. The override is used up and the weights are 1:0, so all four go
    // to member 2: rare stays at 1, common reaches 4 and the pick itself counts 1 + 4 = 5.
    pick.CollectDelta(4, true);
    EXPECT_DOUBLE_EQ(rare.Amount(), 1) << "only the first pick is overridden";
    EXPECT_DOUBLE_EQ(common.Amount(), 4);
    EXPECT_DOUBLE_EQ(pick.Amount(), 5);
    EXPECT_EQ(pick.Progress().showCount, 5);
    EXPECT_EQ(pick.Progress().pickCount, 5);
    EXPECT_EQ(pick.Progress().lastId, 2);
    EXPECT_EQ(pick.Progress().nextId, 0);
}

TEST(WeightedRandomCollectible, WhatFindsNothingGoesToTheFallbackOrRaisesFallbackMissing)
{
    Platform::Random::InitState(5);
    HandMadeModel model;
    Collectible& skin = model.Add(2, 0, 1);
    // There is room for four more units, but one is owned already, so excludePickedElements rules
    // this member out from the start.
    Collectible& owned = model.Add(3, 1, 5);
    Collectible& coins = model.Add(1, 0, Unlimited);
    auto& withFallback = model.AddWeighted(50,
                                           [](WeightedRandomCollectibleConfig& config)
                                           {
                                               config.collectiblesIds = {2, 3};
                                               config.excludePickedElements = true;
                                               config.fallbackId = 1;
                                           });
    // Shares member 2 with the pick above and has no fallback. Once the first pick has given that
    // member, this one has nothing to give although nothing was ever collected through it.
    auto& without =
        model.AddWeighted(51, [](WeightedRandomCollectibleConfig& config) { config.collectiblesIds = {2}; });
    model.Fill();
    std::vector<double> missing;
    // Keeps the amount passed with each raise, so a single entry of 2 later means one raise for
    // both units rather than one per unit.
    without.fallbackMissing.Add(
        CollectEvent::Entry(&missing, [&](ICollectible*, double d) { missing.push_back(d); }));

    // The first unit goes to skin, which is then at its bound of 1; the other two find no member
    // and go to coins. The pick's own amount and pickCount cover only the unit a member received,
    // hence 1 and not 3.
    withFallback.CollectDelta(3, true);
    EXPECT_DOUBLE_EQ(skin.Amount(), 1) << "the one member that could be given";
    EXPECT_DOUBLE_EQ(owned.Amount(), 1) << "owned and excluded";
    EXPECT_DOUBLE_EQ(coins.Amount(), 2) << "the two units left";
    EXPECT_DOUBLE_EQ(withFallback.Amount(), 1);
    EXPECT_EQ(withFallback.Progress().pickCount, 1);

    Platform::Log::Capture log;
    // Depends on the collect above having filled skin.
    without.CollectDelta(2, true);
    EXPECT_EQ(missing, (std::vector<double>{2}));
    EXPECT_DOUBLE_EQ(without.Amount(), 0);
    EXPECT_FALSE(log.Contains("Can't collect in RandomCollectible")) << "not maxed out: it looked";

    // A hard collect beyond its own bound gives nothing of the members.
    auto& bounded = model.AddWeighted(52,
                                      [](WeightedRandomCollectibleConfig& config)
                                      {
                                          config.collectiblesIds = {1};
                                          // This is the bound of the pick itself. Its only member
                                          // is unlimited, so a refusal can't come from the member.
                                          config.maxAmount = 1;
                                      });
    // Added after model.Fill(), so its members have to be resolved separately.
    bounded.FillComposites(model.all);
    std::vector<double> refused;
    bounded.fallbackMissing.Add(
        CollectEvent::Entry(&refused, [&](ICollectible*, double d) { refused.push_back(d); }));
    // Two units against a bound of 1 are refused as a whole: no single unit is let through, coins
    // keeps its 2, and the event carries the full 2.
    bounded.CollectDelta(2, false);
    EXPECT_TRUE(log.Contains("Can't collect in RandomCollectible"));
    EXPECT_DOUBLE_EQ(coins.Amount(), 2);
    EXPECT_DOUBLE_EQ(bounded.Amount(), 0);
    EXPECT_EQ(refused, (std::vector<double>{2}));
}
} // namespace
