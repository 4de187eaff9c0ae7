#pragma once
// The older config of a plain collectible; only its type name matters to the conversion.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Tool::Collectible
{
class CollectibleConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "CollectibleConfig", {}};
    }
};
} // namespace QuenloPackages::Tool::Collectible
