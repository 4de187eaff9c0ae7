#pragma once
// The picking state of a collectible that gives picked members: the item prepared for the next
// pick and the last one given.
#include "Assets/Quenlo/Collectibles/CollectibleProgress.h"

#include <cstdint>

namespace Quenlo::Meta::Collectibles
{
template <class TConfig> class RandomCollectibleProgress : public CollectibleProgress<TConfig>
{
public:
    /// The item prepared for the next pick; 0 for none.
    int32_t nextId = 0;
    int32_t lastId = 0;

    template <class V> void Fields(V& v) { RandomFields(v); }

protected:
    template <class V> void RandomFields(V& v)
    {
        this->CollectibleFields(v);
        v.Field("nextId", nextId);
        v.Field("lastId", lastId);
    }
};
} // namespace Quenlo::Meta::Collectibles
