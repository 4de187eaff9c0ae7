/*
 * Tag comparison and lookup by id, both plain linear searches over short lists of ids or pointers.
 */
#include "Assets/Quenlo/Collectibles/ICollectible.h"

#include <algorithm>

namespace Quenlo::Meta::Collectibles
{
bool ICollectible::ShareTags(const std::vector<int32_t>& listToCompare) const
{
    // An empty list on either side shares nothing.
    const auto& tags = Tags();
    return std::any_of(listToCompare.begin(), listToCompare.end(),
                       [&](int32_t tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); });
}

ICollectible* FindCollectible(const std::vector<ICollectible*>& list, int32_t id)
{
    // Null entries are skipped, and with duplicate ids the earliest wins.
    for (ICollectible* collectible : list)
        if (collectible && collectible->Id() == id)
            return collectible;
    return nullptr;
}
} // namespace Quenlo::Meta::Collectibles
