/*
 * Builds one collectible for each stored record that has a config, then serves lookups and
 * collects by id. InitializeViewModel mounts the four record lists, lets the composites take their
 * members and subscribes last. A collect changes its target, whose events come back here: progress
 * changes go to the data layer, amount changes to this model's own listeners. m_owned keeps the
 * objects alive while collectibles and composites hold plain pointers to them, so all three are
 * filled and cleared together.
 */
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"

#include "Assets/Quenlo/Collectibles/Collectible.h"
#include "Assets/Quenlo/Collectibles/Pack.h"
#include "Assets/Quenlo/Collectibles/RandomCategory.h"
#include "Assets/Quenlo/Collectibles/SortCategory.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectible.h"

#include <algorithm>
#include <cmath>

namespace Quenlo::Meta::Collectibles
{
CollectibleViewModel::~CollectibleViewModel()
{
    Unsubscribe();
}

void CollectibleViewModel::InitializeViewModel()
{
    // On a repeated run the old objects must be unhooked first, because Unsubscribe walks the list
    // that the next line empties.
    Unsubscribe();
    collectibles.clear();
    composites.clear();
    m_owned.clear();
    SetupProgress(m_data.collectibles);
    SetupProgress(m_data.packs);
    SetupProgress(m_data.categories);
    SetupProgress(m_data.weightedRandoms);
    // Waits until all four lists are mounted, so that a pack can find a category although
    // categories are mounted after packs.
    for (ICompositeCollectible* composite : composites)
        composite->FillComposites(collectibles);
    for (ICollectible* collectible : collectibles)
    {
        collectible->progressChanged.Add(this, &CollectibleViewModel::OnProgressChanged);
        collectible->amountChanged.Add(this, &CollectibleViewModel::OnCollectibleAmountChange);
        if (auto* picking = dynamic_cast<IPickingCollectible*>(collectible))
            picking->fallbackMissing.Add(this, &CollectibleViewModel::OnFallbackMissing);
    }
    OnInitializationComplete();
}

template <class List> void CollectibleViewModel::SetupProgress(List& list)
{
    for (const auto& record : list.Records())
    {
        // A stored record whose config is gone is kept by the data layer but not shown.
        if (!record->config)
            continue;
        std::unique_ptr<ICollectible> mounted = Mount(*record);
        // The plain pointer stays good after the move below, which passes on ownership but leaves
        // the object at its address.
        collectibles.push_back(mounted.get());
        if (auto* composite = dynamic_cast<ICompositeCollectible*>(mounted.get()))
            composites.push_back(composite);
        m_owned.push_back(std::move(mounted));
    }
    // Runs after each list over everything mounted so far; stability keeps unsorted entries in
    // mounting order through the repeated sorts.
    std::stable_sort(collectibles.begin(), collectibles.end(), &CollectibleViewModel::SortTiles);
}

std::unique_ptr<ICollectible> CollectibleViewModel::Mount(CollectibleProgress<CollectibleConfig>& progress)
{
    return std::make_unique<Collectible>(progress);
}

std::unique_ptr<ICollectible> CollectibleViewModel::Mount(CollectibleProgress<PackConfig>& progress)
{
    return std::make_unique<Pack>(progress);
}

std::unique_ptr<ICollectible> CollectibleViewModel::Mount(CategoryProgress& progress)
{
    // Reads config unchecked, relying on SetupProgress to skip records without one. Every mode
    // other than Sort gives a RandomCategory.
    if (progress.config->collectMode == CategoryCollectMode::Sort)
        return std::make_unique<SortCategory>(progress);
    return std::make_unique<RandomCategory>(progress);
}

std::unique_ptr<ICollectible> CollectibleViewModel::Mount(WeightedRandomCollectibleProgress& progress)
{
    return std::make_unique<WeightedRandomCollectible>(progress);
}

bool CollectibleViewModel::SortTiles(const ICollectible* first, const ICollectible* second)
{
    const auto* a = dynamic_cast<const Collectible*>(first);
    const auto* b = dynamic_cast<const Collectible*>(second);
    const bool aSorted = a && a->IsSorted();
    const bool bSorted = b && b->IsSorted();
    // Two unsorted entries must compare false both ways, or the ordering the sort relies on would
    // break.
    if (!aSorted)
        return false;
    if (!bSorted)
        return true;
    // Only whole parts count: 2.1 and 2.9 tie and keep their order, while 2.9 goes before 3.0.
    return std::trunc(a->SortNumber()) < std::trunc(b->SortNumber());
}

ICollectible* CollectibleViewModel::FindWithConfigId(int32_t id) const
{
    return FindCollectible(collectibles, id);
}

ICollectible* CollectibleViewModel::Find(const Condition& condition) const
{
    for (ICollectible* collectible : collectibles)
        if (condition(*collectible))
            return collectible;
    return nullptr;
}

std::vector<ICollectible*> CollectibleViewModel::FindAll(const Condition& condition) const
{
    std::vector<ICollectible*> found;
    for (ICollectible* collectible : collectibles)
        if (condition(*collectible))
            found.push_back(collectible);
    return found;
}

void CollectibleViewModel::DoOnAll(const std::function<void(ICollectible&)>& func) const
{
    for (ICollectible* collectible : collectibles)
        func(*collectible);
}

std::vector<ICategory*> CollectibleViewModel::Categories() const
{
    std::vector<ICategory*> found;
    // ICollectible is a virtual base, so only a dynamic_cast can go down from it; other kinds give
    // null and are left out.
    for (ICollectible* collectible : collectibles)
        if (auto* category = dynamic_cast<ICategory*>(collectible))
            found.push_back(category);
    return found;
}

void CollectibleViewModel::Collect(int32_t id, double amount, bool isSoftCollect)
{
    ICollectible* target = FindWithConfigId(id);
    if (!target)
        return;
    // The scope needs a name to live until the return; an unnamed one would end before
    // CollectDelta makes its changes.
    const auto oneWrite = GroupWrites();
    target->CollectDelta(amount, isSoftCollect);
}

bool CollectibleViewModel::CanAfford(int32_t id, double amount) const
{
    const ICollectible* target = FindWithConfigId(id);
    // An unknown id cannot be afforded. With 50 owned, an amount of -60 would leave -10, below the
    // lower bound of 0.
    return target && target->CanCollect(amount);
}

void CollectibleViewModel::OnCollectibleAmountChange(ICollectible* target, double delta)
{
    collectibleAmountChanged(target, delta);
}

void CollectibleViewModel::OnFallbackMissing(ICollectible* target, double delta)
{
    fallbackMissing(target, delta);
}

void CollectibleViewModel::OnProgressChanged(ICollectible* /*target*/)
{
    m_data.Changed();
}

// Mirrors the subscriptions of InitializeViewModel; a handler added there needs its removal here,
// before the list is cleared.
void CollectibleViewModel::Unsubscribe()
{
    for (ICollectible* collectible : collectibles)
    {
        collectible->progressChanged.Remove(this, &CollectibleViewModel::OnProgressChanged);
        collectible->amountChanged.Remove(this, &CollectibleViewModel::OnCollectibleAmountChange);
        if (auto* picking = dynamic_cast<IPickingCollectible*>(collectible))
            picking->fallbackMissing.Remove(this, &CollectibleViewModel::OnFallbackMissing);
    }
}

void CollectibleViewModel::DisposeManaged()
{
    // Detaches from the collectibles, then drops this model's listeners; the objects themselves
    // stay in m_owned.
    Unsubscribe();
    collectibleAmountChanged.Clear();
    fallbackMissing.Clear();
}
} // namespace Quenlo::Meta::Collectibles
