#pragma once
// The older record of a random pick: the item prepared next and the last one picked.
#include "Assets/QuenloPackages/Tool/Collectible/CollectibleProgress.h"

#include <cstdint>

namespace QuenloPackages::Tool::Collectible
{
template <class TConfig> class RandomCollectibleProgress : public CollectibleProgress<TConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "RandomCollectibleProgress`1", {TConfig::Type()}};
    }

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
} // namespace QuenloPackages::Tool::Collectible
