/*
 * Holds the shop's state and raises events as it changes. InitializeViewModel picks the record,
 * and FillTags later supplies the categories and makes the model ready. SetCategory then rebuilds
 * the pages from the categories sharing a main tag, and Page follows the page index. Show and Hide
 * drive it through SetCategory and bracket the timing done by TickShopDuration. Counters are
 * written straight into the progress record, and are skipped when there is none.
 */
#include "Assets/Quenlo/Shop/Shop.h"

#include "Platform/Core/Check.h"

#include <algorithm>
#include <cmath>

namespace Quenlo::Meta::Shop
{
using Collectibles::ICategory;
using Collectibles::ICollectible;

namespace
{
bool HasLabel(const ICollectible& collectible, int32_t label)
{
    const auto& tags = collectible.Tags();
    return std::find(tags.begin(), tags.end(), label) != tags.end();
}
} // namespace

void Shop::InitializeViewModel()
{
    config = nullptr;
    progress = nullptr;
    // The first record with a config supplies both pointers, so they belong together; records
    // without one are passed over.
    for (const auto& record : m_data.shops.Records())
        if (record->config)
        {
            progress = record.get();
            config = record->config;
            break;
        }
    PLATFORM_CHECK_DATA(progress != nullptr, "Shop: the meta records hold no shop");
}

void Shop::FillTags(const std::vector<ICategory*>& categories)
{
    fullCategoryList.clear();
    // The config decides order and membership: ids 5, 2, 9 with categories 2 and 5 given yield 5,
    // 2. Ids without a category are skipped, and so are categories the config does not list.
    if (config)
        for (int32_t id : config->categoryIds)
        {
            const auto found = std::find_if(categories.begin(), categories.end(),
                                            [id](const ICategory* c) { return c && c->Id() == id; });
            if (found != categories.end())
                fullCategoryList.push_back(*found);
        }
    InitializeCurrentlyUsedCollectible();
    // Readiness comes last, so whoever waits for it finds the list filled and the skins chosen.
    OnInitializationComplete();
}

void Shop::InitializeCurrentlyUsedCollectible()
{
    std::vector<int32_t> labels;
    for (const ICategory* category : fullCategoryList)
        if (std::find(labels.begin(), labels.end(), category->MainTag()) == labels.end())
            labels.push_back(category->MainTag());
    // A label spans several categories but needs one skin in use among them. A label that has one
    // is left alone; otherwise the first maxed-out item, in shop order, is selected, and the label
    // stays without one if no item is maxed out.
    for (int32_t label : labels)
    {
        const bool inUse = std::any_of(fullCategoryList.begin(), fullCategoryList.end(),
                                       [label](const ICategory* c)
                                       { return c->MainTag() == label && c->CurrentlyUsedCollectible(); });
        if (inUse)
            continue;
        for (ICategory* category : fullCategoryList)
        {
            if (category->MainTag() != label)
                continue;
            const auto& members = category->Collectibles();
            const auto owned = std::find_if(members.begin(), members.end(),
                                            [](const ICollectible* m) { return m->IsMaxedOut(); });
            if (owned != members.end())
            {
                category->SelectCollectible(*owned);
                break;
            }
        }
    }
}

ICategory* Shop::Page() const
{
    return m_pages.empty() ? m_category : m_pages[static_cast<size_t>(m_pageIndex)];
}

void Shop::SetCategory(ICategory* newCategory)
{
    ICategory* previous = m_category;
    m_category = GetCategory(newCategory);
    // Category and pages are both updated before the events, so handlers read the new state. Both
    // events are raised even when the category stays the same.
    SetPageList(m_category);
    categoryChanged(previous, m_category);
    pageChanged(Page());
}

void Shop::SetCategory(int32_t categoryId)
{
    SetCategory(GetCategory(categoryId));
}

ICategory* Shop::GetCategory(const ICategory* newCategory) const
{
    // Only the pointer is compared, never followed, so a category outside the list simply gives
    // none.
    const auto found = std::find(fullCategoryList.begin(), fullCategoryList.end(), newCategory);
    return newCategory && found != fullCategoryList.end() ? *found : nullptr;
}

ICategory* Shop::GetCategory(int32_t categoryId) const
{
    if (categoryId < 0)
        return nullptr;
    for (ICategory* category : fullCategoryList)
        if (category->Id() == categoryId)
            return category;
    return nullptr;
}

void Shop::SetPageList(ICategory* newCategory)
{
    m_pages.clear();
    m_pageIndex = 0;
    if (!newCategory)
        return;
    for (ICategory* category : fullCategoryList)
        if (category->MainTag() == newCategory->MainTag())
            m_pages.push_back(category);
    // Gives the index of the first page meeting the condition, or the page count when none does.
    const auto first = [this](auto condition) {
        return static_cast<int32_t>(std::find_if(m_pages.begin(), m_pages.end(), condition) -
                                    m_pages.begin());
    };
    const int32_t inUse =
        first([](const ICategory* page) { return page->CurrentlyUsedCollectible() != nullptr; });
    const int32_t owning = first(
        [](const ICategory* page)
        {
            const auto& members = page->Collectibles();
            return std::any_of(members.begin(), members.end(),
                               [](const ICollectible* m) { return m->Amount() > 0; });
        });
    const auto count = static_cast<int32_t>(m_pages.size());
    // A page with a skin in use wins, then one with an owned item, then the first. With 3 pages,
    // none in use and only the last owning something, inUse is 3 and owning is 2, so page 2 opens.
    m_pageIndex = inUse < count ? inUse : owning < count ? owning : 0;
}

void Shop::ChangePage(int32_t index)
{
    // With no pages every index is rejected here, which keeps m_pageIndex valid for Page.
    if (index < 0 || index >= static_cast<int32_t>(m_pages.size()))
        return;
    m_pageIndex = index;
    pageChanged(Page());
}

void Shop::Show()
{
    if (progress)
    {
        ++progress->moduleOpenCount;
        // Reset together with m_shopDurationElapsed below, since the tick compares the two.
        progress->lastOpeningTotalSecondSpentInShop = 0;
        CountersChanged();
    }
    m_shopDurationTimerRunning = true;
    m_shopDurationElapsed = 0;
    SetCategory(fullCategoryList.empty() ? nullptr : fullCategoryList.front());
}

void Shop::Hide()
{
    // Only an open shop reports a change, so hiding it twice reports once.
    if (m_shopDurationTimerRunning)
        CountersChanged();
    m_shopDurationTimerRunning = false;
    SetCategory(static_cast<ICategory*>(nullptr));
}

void Shop::TickShopDuration(double seconds)
{
    if (!m_shopDurationTimerRunning)
        return;
    m_shopDurationElapsed += seconds;
    OnShopDurationTimerTicked(m_shopDurationElapsed);
}

void Shop::OnShopDurationTimerTicked(double elapsedSeconds)
{
    // Counts when a whole second has passed since the last one counted. Ticks of 0.4 give 0.4 and
    // 0.8, which do nothing, then 1.2, which stores 1 and adds one to the total; the next count
    // needs 2.
    if (!progress || elapsedSeconds < progress->lastOpeningTotalSecondSpentInShop + 1)
        return;
    // Kept in the record and written with the next change (closing, a purchase, a pause).
    progress->lastOpeningTotalSecondSpentInShop = static_cast<int32_t>(std::floor(elapsedSeconds));
    ++progress->totalSecondSpentInShop;
}

void Shop::CollectStart()
{
    if (ICategory* page = Page())
        collectStart(page->Id());
}

void Shop::CollectEnd(ICollectible* collectible)
{
    if (progress)
    {
        ++progress->numberOfPurchaseDone;
        CountersChanged();
    }
    // Raised after the count, so listeners see this purchase included.
    collectFinished(collectible);
}

void Shop::IncreaseRvWatchedCount()
{
    if (!progress)
        return;
    ++progress->rewardedVideoWatched;
    CountersChanged();
}

void Shop::Reset()
{
    for (ICategory* category : fullCategoryList)
        category->Reset();
}

ICollectible* Shop::GetCurrentlyUsedCollectibleFor(int32_t primaryLabelId) const
{
    // A used id of 0 means none in use, so the search moves on to the label's next category.
    for (const ICategory* category : fullCategoryList)
        if (category->MainTag() == primaryLabelId && category->UsedCollectibleId() != 0)
            return category->CurrentlyUsedCollectible();
    return nullptr;
}

ICollectible* Shop::GetDefaultCollectibleFor(int32_t primaryLabelId) const
{
    // The first category of the label, whether or not it has a skin in use: a label with no
    // owned skin still has its default.
    for (const ICategory* category : fullCategoryList)
        if (category->MainTag() == primaryLabelId)
        {
            for (ICollectible* member : category->Collectibles())
                if (HasLabel(*member, DefaultLabel))
                    return member;
            // Later categories of the label are not searched.
            return nullptr;
        }
    return nullptr;
}

void Shop::CountersChanged()
{
    m_data.Changed();
}

void Shop::DisposeManaged()
{
    // The categories and the record are borrowed, so the pointers are dropped and nothing is
    // deleted.
    m_category = nullptr;
    config = nullptr;
    progress = nullptr;
    categoryChanged.Clear();
    m_pages.clear();
    fullCategoryList.clear();
    m_shopDurationTimerRunning = false;
}
} // namespace Quenlo::Meta::Shop
