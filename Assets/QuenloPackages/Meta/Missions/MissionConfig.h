#pragma once
// The config of the older missions, which the game never shows.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Meta::Missions
{
class MissionConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.Missions", "MissionConfig", {}};
    }
};
} // namespace QuenloPackages::Meta::Missions
