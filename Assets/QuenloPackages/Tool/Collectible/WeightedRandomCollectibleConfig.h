#pragma once
// The older config of a weighted random pick; only its type name matters to the conversion.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Tool::Collectible
{
class WeightedRandomCollectibleConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "WeightedRandomCollectibleConfig", {}};
    }
};
} // namespace QuenloPackages::Tool::Collectible
