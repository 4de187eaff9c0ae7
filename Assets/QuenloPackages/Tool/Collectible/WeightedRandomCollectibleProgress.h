#pragma once
// The older record of a weighted random pick, with how often it was shown and picked.
#include "Assets/QuenloPackages/Tool/Collectible/CollectibleProgress.h"

#include <cstdint>

namespace QuenloPackages::Tool::Collectible
{
template <class TConfig> class WeightedRandomCollectibleProgress : public CollectibleProgress<TConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "WeightedRandomCollectibleProgress`1", {TConfig::Type()}};
    }

    int32_t showCount = 0;
    int32_t pickCount = 0;

    template <class V> void Fields(V& v)
    {
        this->CollectibleFields(v);
        v.Field("showCount", showCount);
        v.Field("pickCount", pickCount);
    }
};
} // namespace QuenloPackages::Tool::Collectible
