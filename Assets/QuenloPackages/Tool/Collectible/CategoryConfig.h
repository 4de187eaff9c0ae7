#pragma once
// The older config of a category; only its type name matters to the conversion.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Tool::Collectible
{
class CategoryConfig
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "CategoryConfig", {}};
    }
};
} // namespace QuenloPackages::Tool::Collectible
