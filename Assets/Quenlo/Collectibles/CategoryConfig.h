#pragma once
// A shop category: its members are the collectibles carrying all of its labels.
#include "Assets/Quenlo/Collectibles/CategoryCollectMode.h"
#include "Assets/Quenlo/Collectibles/CompositeCollectibleConfig.h"

#include <string>

namespace Quenlo::Meta::Collectibles
{
class CategoryConfig : public CompositeCollectibleConfig
{
public:
    float row = 2;
    float column = 3;
    /// Price growth factor of sorted categories.
    float multiplier = 1;
    std::string purchasableText;
    int32_t currencyId = 0;
    /// Given when nothing is left to pick.
    int32_t fallbackId = 0;
    CategoryCollectMode collectMode = CategoryCollectMode::Random;

    template <class V> void Fields(V& v)
    {
        CompositeFields(v);
        v.Field("row", row, 1.f);
        v.Field("column", column, 1.f);
        v.Field("multiplier", multiplier, 0.f);
        v.Field("purchasableText", purchasableText);
        v.Field("currencyId", currencyId);
        v.Field("fallbackId", fallbackId);
        auto mode = static_cast<int32_t>(collectMode);
        v.Field("collectMode", mode, 0, 1);
        collectMode = static_cast<CategoryCollectMode>(mode);
    }
};
} // namespace Quenlo::Meta::Collectibles
