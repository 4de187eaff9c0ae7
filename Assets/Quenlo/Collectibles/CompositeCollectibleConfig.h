#pragma once
// A collectible made of others, named by id.
#include "Assets/Quenlo/Collectibles/CollectibleConfig.h"

namespace Quenlo::Meta::Collectibles
{
class CompositeCollectibleConfig : public CollectibleConfig
{
public:
    std::vector<int32_t> collectiblesIds;

protected:
    template <class V> void CompositeFields(V& v)
    {
        CollectibleFields(v);
        v.Field("collectiblesIds", collectiblesIds);
    }
};
} // namespace Quenlo::Meta::Collectibles
