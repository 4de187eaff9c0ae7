#pragma once
// A weighted random pick among its members (collectiblesIds), weights[i] for the i-th.
#include "Assets/Quenlo/Collectibles/CompositeCollectibleConfig.h"

namespace Quenlo::Meta::Collectibles
{
class WeightedRandomCollectibleConfig : public CompositeCollectibleConfig
{
public:
    /// Same order as collectiblesIds; a member without a weight weighs 1.
    std::vector<int32_t> weights;
    /// The member the first pick gives, when not 0 and that member can be given.
    int32_t overrideId = 0;
    /// Members the player already has are not picked.
    bool excludePickedElements = false;
    /// Given when nothing is left to pick.
    int32_t fallbackId = 0;

    template <class V> void Fields(V& v)
    {
        CompositeFields(v);
        v.Field("weights", weights);
        v.Field("overrideId", overrideId);
        v.Field("excludePickedElements", excludePickedElements);
        v.Field("fallbackId", fallbackId);
    }
};
} // namespace Quenlo::Meta::Collectibles
