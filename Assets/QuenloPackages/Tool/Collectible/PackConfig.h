#pragma once
// The older config of a pack; only its type name matters to the conversion.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Tool::Collectible
{
class PackConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "PackConfig", {}};
    }
};
} // namespace QuenloPackages::Tool::Collectible
