/*
 * Declares the shop's saved counters, all starting at 0, and lists them for a visitor after the
 * base fields. A counter added to the class also needs a line in Fields, or visitors will not see
 * it.
 */
#pragma once
// The older shop counters.
#include "Assets/QuenloPackages/Meta/Shop/ShopConfig.h"
#include "Assets/QuenloPackages/Tool/Data/Progress.h"

#include <cstdint>

namespace QuenloPackages::Meta::Shop
{
class ShopProgress : public Tool::Data::Progress<ShopConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.Shop", "ShopProgress", {}};
    }

    int32_t numberOfPurchaseDone = 0;
    int32_t moduleOpenCount = 0;
    int32_t rewardedVideoWatched = 0;
    int32_t totalSecondSpentInShop = 0;
    int32_t lastOpeningTotalSecondSpentInShop = 0;

    template <class V> void Fields(V& v)
    {
        ProgressFields(v);
        // Each name is paired with its member by hand; since all five are int32_t, a swapped pair
        // would still compile.
        v.Field("numberOfPurchaseDone", numberOfPurchaseDone);
        v.Field("moduleOpenCount", moduleOpenCount);
        v.Field("rewardedVideoWatched", rewardedVideoWatched);
        v.Field("totalSecondSpentInShop", totalSecondSpentInShop);
        v.Field("lastOpeningTotalSecondSpentInShop", lastOpeningTotalSecondSpentInShop);
    }
};
} // namespace QuenloPackages::Meta::Shop
