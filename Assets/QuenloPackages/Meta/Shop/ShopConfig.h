#pragma once
// The config of the older shop records.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Meta::Shop
{
class ShopConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.Shop", "ShopConfig", {}};
    }
};
} // namespace QuenloPackages::Meta::Shop
