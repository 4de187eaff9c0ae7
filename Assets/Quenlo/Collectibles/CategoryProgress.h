#pragma once
// A category's picking state and the item of it in use (the selected skin).
#include "Assets/Quenlo/Collectibles/CategoryConfig.h"
#include "Assets/Quenlo/Collectibles/RandomCollectibleProgress.h"

namespace Quenlo::Meta::Collectibles
{
class CategoryProgress : public RandomCollectibleProgress<CategoryConfig>
{
public:
    int32_t usedCollectibleId = 0;

    template <class V> void Fields(V& v)
    {
        RandomFields(v);
        v.Field("usedCollectibleId", usedCollectibleId);
    }
};
} // namespace Quenlo::Meta::Collectibles
