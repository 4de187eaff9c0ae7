/*
 * Holds the counters that the shop model increments directly, and passes them by name to a
 * visitor.
 */
#pragma once
// The shop's counters, kept across launches.
#include "Assets/Quenlo/Data/Progress.h"
#include "Assets/Quenlo/Shop/ShopConfig.h"

#include <cstdint>

namespace Quenlo::Meta::Shop
{
class ShopProgress : public Quenlo::Data::Progress<ShopConfig>
{
public:
    int32_t numberOfPurchaseDone = 0;
    int32_t moduleOpenCount = 0;
    int32_t rewardedVideoWatched = 0;
    // Summed over all openings, whereas the next counter starts again from 0 at each Show.
    int32_t totalSecondSpentInShop = 0;
    int32_t lastOpeningTotalSecondSpentInShop = 0;

    // A counter missing from this list would not reach the visitor, so a new one needs its line
    // here.
    template <class V> void Fields(V& v)
    {
        ProgressFields(v);
        v.Field("numberOfPurchaseDone", numberOfPurchaseDone);
        v.Field("moduleOpenCount", moduleOpenCount);
        v.Field("rewardedVideoWatched", rewardedVideoWatched);
        v.Field("totalSecondSpentInShop", totalSecondSpentInShop);
        v.Field("lastOpeningTotalSecondSpentInShop", lastOpeningTotalSecondSpentInShop);
    }
};
} // namespace Quenlo::Meta::Shop
