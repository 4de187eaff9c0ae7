#pragma once
// The shop's authored set-up: its categories in shop order and the pack its video button gives.
#include "Assets/Quenlo/Data/Config.h"

#include <cstdint>
#include <vector>

namespace Quenlo::Meta::Shop
{
class ShopConfig : public Quenlo::Data::Config
{
public:
    int32_t packDataId = 0;
    std::vector<int32_t> categoryIds;

    template <class V> void Fields(V& v)
    {
        ConfigFields(v);
        v.Field("packDataId", packDataId);
        v.Field("categoryIds", categoryIds);
    }
};
} // namespace Quenlo::Meta::Shop
