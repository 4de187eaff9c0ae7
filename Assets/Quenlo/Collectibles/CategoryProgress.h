#pragma once
// A category's picking state and the item of it in use (the selected skin).
#include "Assets/Quenlo/Collectibles/CategoryConfig.h"
#include "Assets/Quenlo/Collectibles/CollectibleProgress.h"

namespace Quenlo::Meta::Collectibles
{
class CategoryProgress : public CollectibleProgress<CategoryConfig>
{
public:
    /// The item prepared for the next pick; 0 for none.
    int32_t nextId = 0;
    int32_t lastId = 0;
    int32_t usedCollectibleId = 0;

    template <class V> void Fields(V& v)
    {
        CollectibleFields(v);
        v.Field("nextId", nextId);
        v.Field("lastId", lastId);
        v.Field("usedCollectibleId", usedCollectibleId);
    }
};
} // namespace Quenlo::Meta::Collectibles
