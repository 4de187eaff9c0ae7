/*
 * Declares the saved fields of the daily reward and hands them by name to whatever visitor is
 * passed to Fields.
 */
#pragma once
// The older daily reward's state; read only to be converted.
#include "Assets/QuenloPackages/Meta/DailyReward/DailyRewardConfig.h"
#include "Assets/QuenloPackages/Tool/Collectible/CollectibleProgress.h"

#include <cstdint>

namespace QuenloPackages::Meta::DailyReward
{
class DailyRewardProgress : public Tool::Collectible::CollectibleProgress<DailyRewardConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        // Spelled out as literals, so renaming the C++ class or namespace leaves the reported type
        // name unchanged.
        return {"QuenloPackages.Meta.DailyReward", "DailyRewardProgress", {}};
    }

    int32_t moduleOpenCount = 0;
    int32_t currentLoginDay = 0;

    template <class V> void Fields(V& v)
    {
        // The collectible base has its own list, visited first; without this call its fields would
        // be left out.
        CollectibleFields(v);
        v.Field("moduleOpenCount", moduleOpenCount);
        v.Field("currentLoginDay", currentLoginDay);
    }
};
} // namespace QuenloPackages::Meta::DailyReward
