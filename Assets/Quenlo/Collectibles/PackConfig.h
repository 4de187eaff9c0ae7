#pragma once
// A pack: collecting one gives `amounts[i]` of each contained collectible.
#include "Assets/Quenlo/Collectibles/CompositeCollectibleConfig.h"

namespace Quenlo::Meta::Collectibles
{
class PackConfig : public CompositeCollectibleConfig
{
public:
    /// Same order as collectiblesIds.
    std::vector<int32_t> amounts;

    template <class V> void Fields(V& v)
    {
        CompositeFields(v);
        v.Field("amounts", amounts);
    }
};
} // namespace Quenlo::Meta::Collectibles
