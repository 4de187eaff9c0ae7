#pragma once
// An authored exchange: how much of each listed collectible one unit of the source is worth.
#include "Assets/Quenlo/Data/Config.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Quenlo::Meta::Trade
{
class TradeInfo : public Quenlo::Data::Config
{
public:
    int32_t convertibleSourceId = 0;
    std::vector<int32_t> convertibleRef;
    /// Per entry of `convertibleRef`: its amount per unit of the source.
    std::vector<double> conversionRate;

    int32_t Count() const { return static_cast<int32_t>(convertibleRef.size()); }

    /// (id, rate) of entry `key`; (key, NaN) for a key out of range. An entry without a rate
    /// (the lists disagree in length) has a NaN rate.
    std::pair<int32_t, double> operator[](int32_t key) const
    {
        constexpr double None = std::numeric_limits<double>::quiet_NaN();
        if (key < 0 || key >= Count())
            return {key, None};
        const auto index = static_cast<size_t>(key);
        return {convertibleRef[index], index < conversionRate.size() ? conversionRate[index] : None};
    }

    template <class V> void Fields(V& v)
    {
        ConfigFields(v);
        v.Field("convertibleSourceId", convertibleSourceId);
        v.Field("convertibleRef", convertibleRef);
        v.Field("conversionRate", conversionRate);
    }
};
} // namespace Quenlo::Meta::Trade
