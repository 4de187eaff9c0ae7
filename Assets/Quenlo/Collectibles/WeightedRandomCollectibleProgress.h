#pragma once
// A weighted random pick's state, with how many items it prepared (showed) and gave (picked).
#include "Assets/Quenlo/Collectibles/RandomCollectibleProgress.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectibleConfig.h"

namespace Quenlo::Meta::Collectibles
{
class WeightedRandomCollectibleProgress : public RandomCollectibleProgress<WeightedRandomCollectibleConfig>
{
public:
    int32_t showCount = 0;
    int32_t pickCount = 0;

    template <class V> void Fields(V& v)
    {
        RandomFields(v);
        v.Field("showCount", showCount);
        v.Field("pickCount", pickCount);
    }
};
} // namespace Quenlo::Meta::Collectibles
