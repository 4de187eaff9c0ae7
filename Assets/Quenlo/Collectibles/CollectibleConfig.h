#pragma once
// The authored part of a collectible: how it looks and the bounds of its amount.
#include "Assets/Quenlo/Data/Config.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
class CollectibleConfig : public Quenlo::Data::Config
{
public:
    std::string icon;
    std::string color;
    std::string prefab;
    bool enable = true;
    double baseAmount = 0;
    double maxAmount = std::numeric_limits<double>::max();
    /// The first label is the primary one.
    std::vector<int32_t> labels;
    bool isSorted = false;
    /// Order key; for skins, the level from which the skin is due.
    double sortNumber = 0;

    template <class V> void Fields(V& v) { CollectibleFields(v); }

protected:
    template <class V> void CollectibleFields(V& v)
    {
        ConfigFields(v);
        v.Field("icon", icon);
        v.Field("color", color);
        v.Field("prefab", prefab);
        v.Field("enable", enable);
        v.Field("baseAmount", baseAmount, 0.0);
        v.Field("maxAmount", maxAmount, 0.0);
        v.Field("labels", labels);
        v.Field("isSorted", isSorted);
        v.Field("sortNumber", sortNumber);
    }
};
} // namespace Quenlo::Meta::Collectibles
