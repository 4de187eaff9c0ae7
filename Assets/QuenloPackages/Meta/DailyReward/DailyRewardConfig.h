#pragma once
// The config of the older daily reward, which the game never shows.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Meta::DailyReward
{
class DailyRewardConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.DailyReward", "DailyRewardConfig", {}};
    }
};
} // namespace QuenloPackages::Meta::DailyReward
