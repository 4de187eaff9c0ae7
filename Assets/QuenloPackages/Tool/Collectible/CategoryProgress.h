#pragma once
// The older record of a category: its picking state and the item of it in use.
#include "Assets/QuenloPackages/Tool/Collectible/CategoryConfig.h"
#include "Assets/QuenloPackages/Tool/Collectible/RandomCollectibleProgress.h"

#include <cstdint>

namespace QuenloPackages::Tool::Collectible
{
class CategoryProgress : public RandomCollectibleProgress<CategoryConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "CategoryProgress", {}};
    }

    int32_t usedCollectibleId = 0;

    template <class V> void Fields(V& v)
    {
        RandomFields(v);
        v.Field("usedCollectibleId", usedCollectibleId);
    }
};
} // namespace QuenloPackages::Tool::Collectible
