/*
 * Builds small sets of collectibles in memory for tests, with each one wired as config, then
 * progress record, then collectible. The Add methods fill a config, point a new record at it and
 * construct the collectible on that record, and Keep stores the result and lists it in `all`. Once
 * everything is added, Fill hands that list to the composites so they can find their members. The
 * model owns all it makes, so the references it returns last only as long as it does.
 */
#pragma once
// Collectibles over hand-made configs, for tests of the rules without the shipped records.
#include "Assets/Quenlo/Collectibles/Collectible.h"
#include "Assets/Quenlo/Collectibles/Pack.h"
#include "Assets/Quenlo/Collectibles/RandomCategory.h"
#include "Assets/Quenlo/Collectibles/SortCategory.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectible.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Configs, records and collectibles with stable addresses, as the data layer keeps them.
class HandMadeModel
{
    using CategoryConfig = Quenlo::Meta::Collectibles::CategoryConfig;
    using CategoryProgress = Quenlo::Meta::Collectibles::CategoryProgress;
    using Collectible = Quenlo::Meta::Collectibles::Collectible;
    using CollectibleConfig = Quenlo::Meta::Collectibles::CollectibleConfig;
    template <class C> using CollectibleProgress = Quenlo::Meta::Collectibles::CollectibleProgress<C>;
    using ICollectible = Quenlo::Meta::Collectibles::ICollectible;
    using ICompositeCollectible = Quenlo::Meta::Collectibles::ICompositeCollectible;
    using Pack = Quenlo::Meta::Collectibles::Pack;
    using PackConfig = Quenlo::Meta::Collectibles::PackConfig;
    using WeightedRandomCollectible = Quenlo::Meta::Collectibles::WeightedRandomCollectible;
    using WeightedRandomCollectibleConfig = Quenlo::Meta::Collectibles::WeightedRandomCollectibleConfig;
    using WeightedRandomCollectibleProgress = Quenlo::Meta::Collectibles::WeightedRandomCollectibleProgress;

public:
    Collectible& Add(int32_t id, double amount, double maxAmount, std::vector<int32_t> labels = {},
                     bool isSorted = false, double sortNumber = 0)
    {
        // The config is put in its container first and filled there, because the record below
        // keeps its address; a local one would leave that pointer dangling.
        CollectibleConfig& config = m_configs.emplace_back();
        config.id = id;
        config.name = "c" + std::to_string(id);
        config.maxAmount = maxAmount;
        config.labels = std::move(labels);
        config.isSorted = isSorted;
        config.sortNumber = sortNumber;
        auto& progress = m_progress.emplace_back();
        progress.amount = amount;
        progress.SetConfig(&config);
        return Keep(std::make_unique<Collectible>(progress));
    }

    // C is the category type to make and has to be constructible from a CategoryProgress. The
    // labels, multiplier and fallback are stored as given, and members are looked up only in Fill,
    // so they may be added after the category.
    template <class C>
    C& AddCategory(int32_t id, std::vector<int32_t> labels, float multiplier = 1, int32_t fallbackId = 0)
    {
        CategoryConfig& config = m_categoryConfigs.emplace_back();
        config.id = id;
        config.labels = std::move(labels);
        config.multiplier = multiplier;
        config.fallbackId = fallbackId;
        auto& progress = m_categoryProgress.emplace_back();
        progress.SetConfig(&config);
        return Keep(std::make_unique<C>(progress));
    }

    // The ids and amounts are passed on as they are, without comparing their lengths, so a test
    // can also describe an uneven pack.
    Pack& AddPack(int32_t id, double maxAmount, std::vector<int32_t> ids, std::vector<int32_t> amounts)
    {
        PackConfig& config = m_packConfigs.emplace_back();
        config.id = id;
        config.maxAmount = maxAmount;
        config.collectiblesIds = std::move(ids);
        config.amounts = std::move(amounts);
        auto& progress = m_packProgress.emplace_back();
        progress.SetConfig(&config);
        return Keep(std::make_unique<Pack>(progress));
    }

    /// Set up the config's pick (ids, weights, override, exclusion, fallback) through `configure`.
    template <class Configure> WeightedRandomCollectible& AddWeighted(int32_t id, Configure configure)
    {
        WeightedRandomCollectibleConfig& config = m_weightedConfigs.emplace_back();
        config.id = id;
        // The callback runs before the record is given the config and before the collectible is
        // made, so both see the finished pick. It runs after the id is set and could therefore
        // replace it.
        configure(config);
        auto& progress = m_weightedProgress.emplace_back();
        progress.SetConfig(&config);
        return Keep(std::make_unique<WeightedRandomCollectible>(progress));
    }

    // Call this after the last Add: a composite is given the list as it stands, and a collectible
    // added later is not in it. Each composite receives the whole list, itself included; plain
    // collectibles fail the cast and are passed over.
    void Fill()
    {
        for (ICollectible* c : all)
            if (auto* composite = dynamic_cast<ICompositeCollectible*>(c))
                composite->FillComposites(all);
    }

    // Plain pointers in the order of adding; the objects belong to m_collectibles.
    std::vector<ICollectible*> all;

private:
    // The reference is taken before the pointer is moved from. It stays good as the list grows,
    // since only the pointers move and not the objects.
    template <class C> C& Keep(std::unique_ptr<C> made)
    {
        C& kept = *made;
        all.push_back(&kept);
        m_collectibles.push_back(std::move(made));
        return kept;
    }

    // Deques, because adding at the end leaves the existing elements where they are. A vector
    // would move them as it grows, and the records and collectibles made earlier would point at
    // freed memory.
    std::deque<CollectibleConfig> m_configs;
    std::deque<CollectibleProgress<CollectibleConfig>> m_progress;
    std::deque<CategoryConfig> m_categoryConfigs;
    std::deque<CategoryProgress> m_categoryProgress;
    std::deque<PackConfig> m_packConfigs;
    std::deque<CollectibleProgress<PackConfig>> m_packProgress;
    std::deque<WeightedRandomCollectibleConfig> m_weightedConfigs;
    std::deque<WeightedRandomCollectibleProgress> m_weightedProgress;
    // Declared last and so destroyed first, while the records and configs that the collectibles
    // were built on still exist.
    std::vector<std::unique_ptr<ICollectible>> m_collectibles;
};
