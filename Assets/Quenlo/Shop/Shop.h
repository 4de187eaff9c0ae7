#pragma once
// The shop's model: its categories in the configured order, the category and page shown, the
// skin in use for each main label, and the counters of shop use. Ready once ShopService has
// filled it with the categories (after the collectibles are ready).
#include "Assets/Quenlo/Collectibles/ICategory.h"
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/ViewModel.h"
#include "Assets/Quenlo/Shop/ShopConfig.h"
#include "Assets/Quenlo/Shop/ShopProgress.h"
#include "Platform/Core/Delegate.h"

#include <cstdint>
#include <vector>

namespace Quenlo::Meta::Shop
{
class Shop final : public Pattern::ViewModel
{
public:
    using ICategory = Collectibles::ICategory;
    using ICollectible = Collectibles::ICollectible;

    /// Label of a category's default item, used before any is owned.
    static constexpr int32_t DefaultLabel = 3166;

    /// The data layer must outlive the model; categories are not valid after the collectibles'
    /// model is disposed.
    explicit Shop(Quenlo::Data::DataLayer& data) : m_data(data) {}

    std::vector<ICategory*> fullCategoryList;
    /// None when the data layer holds no shop record.
    const ShopConfig* config = nullptr;
    ShopProgress* progress = nullptr;

    /// (previous category, new category).
    Platform::Delegate<ICategory*, ICategory*> categoryChanged;
    Platform::Delegate<ICategory*> pageChanged;
    /// The id of the category being bought in.
    Platform::Delegate<int32_t> collectStart;
    /// The item a purchase gave.
    Platform::Delegate<ICollectible*> collectFinished;
    /// Raised by the shop screen when the player picks an owned skin to use.
    Platform::Delegate<ICollectible*> selectedCollectibleChanged;

    /// The category shown; none while the shop is closed.
    ICategory* Category() const { return m_category; }
    /// The categories sharing the main label of Category(), one page each.
    const std::vector<ICategory*>& Pages() const { return m_pages; }
    int32_t PageIndex() const { return m_pageIndex; }
    /// The page shown, or Category() when there are no pages.
    ICategory* Page() const;
    int32_t RewardPackId() const { return config ? config->packDataId : 0; }

    int32_t NumberOfPurchaseDone() const { return progress ? progress->numberOfPurchaseDone : 0; }
    int32_t ModuleOpenCount() const { return progress ? progress->moduleOpenCount : 0; }
    int32_t RewardedVideoWatched() const { return progress ? progress->rewardedVideoWatched : 0; }
    int32_t TotalSecondSpentInShop() const { return progress ? progress->totalSecondSpentInShop : 0; }
    int32_t LastOpeningTotalSecondSpentInShop() const
    {
        return progress ? progress->lastOpeningTotalSecondSpentInShop : 0;
    }

    /// Keeps the given categories in the configured order, chooses the skins in use, and makes
    /// the shop ready.
    void FillTags(const std::vector<ICategory*>& categories);

    void SetCategory(ICategory* newCategory);
    void SetCategory(int32_t categoryId);
    /// The category when it is one of the shop's; none otherwise.
    ICategory* GetCategory(const ICategory* newCategory) const;
    /// The shop's first category with that id; none for a negative or unknown id.
    ICategory* GetCategory(int32_t categoryId) const;
    /// Shows page `index`; an index that names no page changes nothing.
    void ChangePage(int32_t index);

    /// Opens the shop on its first category (none when it has no categories).
    void Show();
    void Hide();
    /// Seconds of real time since the last tick, while the shop is open.
    void TickShopDuration(double seconds);

    void CollectStart();
    void CollectEnd(ICollectible* collectible);
    void IncreaseRvWatchedCount();
    /// Every category back to its base amount.
    void Reset();

    /// The skin in use of the first category of that main label having one; none otherwise.
    ICollectible* GetCurrentlyUsedCollectibleFor(int32_t primaryLabelId) const;
    /// The default item of the first category of that main label; none when there is none.
    ICollectible* GetDefaultCollectibleFor(int32_t primaryLabelId) const;

protected:
    void InitializeViewModel() override;
    void DisposeManaged() override;
    void DisposeUnmanaged() override {}

private:
    void InitializeCurrentlyUsedCollectible();
    void SetPageList(ICategory* newCategory);
    void OnShopDurationTimerTicked(double elapsedSeconds);
    void CountersChanged();

    Quenlo::Data::DataLayer& m_data;
    ICategory* m_category = nullptr;
    std::vector<ICategory*> m_pages;
    int32_t m_pageIndex = 0;
    bool m_shopDurationTimerRunning = false;
    double m_shopDurationElapsed = 0;
};
} // namespace Quenlo::Meta::Shop
