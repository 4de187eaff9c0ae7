/*
 * Turns the purchase of a category into gifts of its members, one per whole unit. FillComposites
 * must run first, since it fills the member list and the fallback that the other methods use. The
 * stored record keeps the prepared, last and used items as ids, with 0 for none, and they are
 * looked up among the members when needed.
 */
#include "Assets/Quenlo/Collectibles/AbstractCategory.h"

#include <algorithm>
#include <cmath>

namespace Quenlo::Meta::Collectibles
{
namespace
{
bool CarriesAll(const ICollectible& collectible, const std::vector<int32_t>& labels)
{
    const auto& tags = collectible.Tags();
    // With no labels this is true for any collectible.
    return std::all_of(labels.begin(), labels.end(),
                       [&](int32_t label) {
                           return label == AbstractCategory::AnyLabel ||
                                  std::find(tags.begin(), tags.end(), label) != tags.end();
                       });
}
} // namespace

void AbstractCategory::FillComposites(const std::vector<ICollectible*>& collectibles)
{
    m_members.clear();
    const CategoryConfig& config = Config();
    // Labels do not bring in other categories; one can only join through the explicit ids below.
    for (ICollectible* collectible : collectibles)
        if (!dynamic_cast<ICategory*>(collectible) && CarriesAll(*collectible, config.labels))
            m_members.push_back(collectible);
    for (int32_t id : config.collectiblesIds)
    {
        ICollectible* member = FindCollectible(collectibles, id);
        // An item already matched by its labels is not added twice, nor is an id listed twice.
        if (member && std::find(m_members.begin(), m_members.end(), member) == m_members.end())
            m_members.push_back(member);
    }
    m_fallback = config.fallbackId != 0 ? FindCollectible(collectibles, config.fallbackId) : nullptr;
}

bool AbstractCategory::IsMaxedOut() const
{
    return std::all_of(m_members.begin(), m_members.end(),
                       [](const ICollectible* m) { return m->IsMaxedOut(); });
}

// Remembers the pick in the record, so repeated calls give the same item until it is given or
// maxed out; then Pick chooses again.
ICollectible* AbstractCategory::Prepared()
{
    CategoryProgress& progress = MutableProgress();
    if (progress.nextId != 0)
        if (ICollectible* prepared = FindCollectible(m_members, progress.nextId);
            prepared && !prepared->IsMaxedOut())
            return prepared;
    ICollectible* picked = Pick();
    progress.nextId = picked ? picked->Id() : 0;
    return picked;
}

// For example, a soft 3.7 with two single-copy items left gives both, passes 1 to the fallback and
// counts 2. Anything below 1 is ignored.
void AbstractCategory::CollectDelta(double delta, bool isSoftCollect)
{
    if (delta < 1)
        return;
    // An empty category also counts as maxed out, so its units go to the fallback.
    if (IsMaxedOut() || (!isSoftCollect && !CanCollect(delta)))
    {
        Platform::Log::Info(CannotCollectMessage());
        GiveFallback(std::floor(delta));
        return;
    }
    const double units = std::floor(delta);
    double bought = 0;
    CategoryProgress& progress = MutableProgress();
    for (; bought < units; ++bought)
    {
        ICollectible* item = Prepared();
        if (!item)
        {
            GiveFallback(units - bought);
            break;
        }
        item->CollectDelta(1, true);
        progress.lastId = item->Id();
        // Clearing the prepared id makes the next round pick afresh.
        progress.nextId = 0;
    }
    if (bought == 0)
        return;
    // Each unit bought counts, so the price of the next buy grows.
    const double before = Amount();
    // SetAmount clamps to the maximum, so listeners get the difference actually made, not the
    // units bought.
    SetAmount(before + bought);
    AmountChanged(Amount() - before);
}

void AbstractCategory::GiveFallback(double units)
{
    if (m_fallback)
        m_fallback->CollectDelta(units, true);
    else
        fallbackMissing(this, units);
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
    return used != 0 ? FindCollectible(m_members, used) : nullptr;
}

ICollectible* AbstractCategory::Last() const
{
    const int32_t last = Progress().lastId;
    return last != 0 ? FindCollectible(m_members, last) : nullptr;
}
} // namespace Quenlo::Meta::Collectibles
