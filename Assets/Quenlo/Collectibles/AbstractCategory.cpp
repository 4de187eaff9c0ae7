/*
 * Builds a category's member list from its config and answers questions about it. FillComposites
 * settles the members, and the maxed-out check and the lookup of the item in use then read that
 * list, so it has to run before them. The item in use is kept in the progress as an id, with 0 for
 * none, and is looked up among the members on each call.
 */
#include "Assets/Quenlo/Collectibles/AbstractCategory.h"

#include <algorithm>

namespace Quenlo::Meta::Collectibles
{
namespace
{
bool CarriesAll(const ICollectible& collectible, const std::vector<int32_t>& labels)
{
    const auto& tags = collectible.Tags();
    // An empty label list matches everything, since all_of is true on an empty range.
    return std::all_of(labels.begin(), labels.end(),
                       [&](int32_t label) {
                           return label == AbstractCategory::AnyLabel ||
                                  std::find(tags.begin(), tags.end(), label) != tags.end();
                       });
}
} // namespace

void AbstractCategory::FillComposites(const std::vector<ICollectible*>& collectibles)
{
    std::vector<ICollectible*>& members = Members();
    members.clear();
    const CategoryConfig& config = Config();
    // Categories are left out here so that one never becomes a member of another by its labels.
    for (ICollectible* collectible : collectibles)
        if (!dynamic_cast<ICategory*>(collectible) && CarriesAll(*collectible, config.labels))
            members.push_back(collectible);
    for (int32_t id : config.collectiblesIds)
    {
        ICollectible* member = FindCollectible(collectibles, id);
        // An id listed explicitly may already have matched by label; the search keeps it from
        // appearing twice.
        if (member && std::find(members.begin(), members.end(), member) == members.end())
            members.push_back(member);
    }
    SetFallback(collectibles, config.fallbackId);
}

bool AbstractCategory::IsMaxedOut() const
{
    const auto& members = Collectibles();
    // A category without members counts as maxed out.
    return std::all_of(members.begin(), members.end(), [](const ICollectible* m) { return m->IsMaxedOut(); });
}

int32_t AbstractCategory::MainTag() const
{
    const auto& labels = Config().labels;
    return labels.empty() ? 0 : labels[0];
}

int32_t AbstractCategory::SecondaryTag() const
{
    const auto& labels = Config().labels;
    return labels.size() < 2 ? 0 : labels[1];
}

void AbstractCategory::SelectCollectible(const ICollectible* collectible)
{
    MutableProgress().usedCollectibleId = collectible ? collectible->Id() : 0;
    progressChanged(this);
}

ICollectible* AbstractCategory::CurrentlyUsedCollectible() const
{
    const int32_t used = Progress().usedCollectibleId;
    return used != 0 ? FindCollectible(Collectibles(), used) : nullptr;
}
} // namespace Quenlo::Meta::Collectibles
