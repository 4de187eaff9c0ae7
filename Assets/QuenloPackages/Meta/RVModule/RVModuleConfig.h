#pragma once
// The config of the older rewarded-video module, which the game never shows.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Meta::RVModule
{
class RVModuleConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.RVModule", "RVModuleConfig", {}};
    }
};
} // namespace QuenloPackages::Meta::RVModule
