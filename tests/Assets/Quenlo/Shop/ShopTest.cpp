// The shop's model: purchases at rising prices, the skin in use per label, the pages shown and
// the counters of shop use.
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Collectibles/HandMadeModel.h"
#include "Assets/Quenlo/MetaRegistry.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace Quenlo::Meta::Collectibles;
using Quenlo::Meta::Shop::Shop;
// Tests the shop at two levels. Purchases and the skin in use run on MetaRegistry, with the
// shipped records and the real trade centre: Convert takes the coins and collects the category,
// which grants one of its members. Pages and counters run on TwoPages, a Shop of its own over two
// small hand-made categories. There FillTags hands the shop its categories first, Show then
// chooses a category and a page, ChangePage moves between pages, and Hide clears the choice.
constexpr int32_t Coins = GameContent::CoinsId;
constexpr int32_t BallLabel = 101;
constexpr int32_t BodyLabel = 102;
constexpr int32_t Balls = 19;
constexpr int32_t Skins = 20;

// Counts a member as owned only at its maximum. The shipped skins have a maximum of 1, so one
// grant is enough for them to count.
int OwnedIn(const ICategory& category)
{
    int owned = 0;
    for (const ICollectible* member : category.Collectibles())
        owned += member->IsMaxedOut() ? 1 : 0;
    return owned;
}

TEST(Shop, PurchasesPayTheRisingPriceAndGrantTheNextSkinUntilTheCoinsRunOut)
{
    struct Case
    {
        int32_t category;
        std::vector<double> prices; // paid in turn from 1,000 coins
        double refusedPrice;
        std::vector<int32_t> granted; // empty: any new member (random picks)
    };
    // Both rows spend 900 of the 1,000 coins (150 + 250 + 500 and 200 + 300 + 400). The 100 left
    // are below the next price, so the fourth purchase is refused.
    const Case cases[] = {
        {Skins, {150, 250, 500}, 1000, {}},
        {Balls, {200, 300, 400}, 500, {201, 202, 203}},
    };
    for (const Case& c : cases)
    {
        // A new registry for each case: coins, owned skins and prices reached by one category must
        // not affect the next.
        MetaRegistry meta;
        Shop& shop = meta.Shop();
        meta.Get(Coins).ForceSet(1000, false);
        shop.Show();
        shop.SetCategory(c.category);
        ICategory* page = shop.Page();
        ASSERT_NE(page, nullptr);
        // Asks the page at each call instead of keeping a number, so the same function yields 200
        // for the first ball and 300 for the second.
        const auto price = [page](double source) { return page->TradeFunction(source); };
        double coins = 1000;
        std::set<int32_t> granted;
        for (size_t i = 0; i < c.prices.size(); ++i)
        {
            // Taken before the purchase, so the check below measures what this one purchase added.
            const int owned = OwnedIn(*page);
            EXPECT_DOUBLE_EQ(meta.Trades().ConversionFor(page->CurrencyId(), page->Id(), 1, price),
                             c.prices[i])
                << c.category << " buy " << i;
            ASSERT_TRUE(meta.Trades().CanAfford(page->CurrencyId(), page->Id(), 1, price));
            meta.Trades().Convert(page->CurrencyId(), page->Id(), 1, price);
            // The expected balance is kept apart from the model: for the balls it goes 1000, 800,
            // 500, 100.
            coins -= c.prices[i];
            EXPECT_DOUBLE_EQ(meta.Get(Coins).Amount(), coins) << c.category << " buy " << i;
            EXPECT_EQ(OwnedIn(*page), owned + 1) << c.category << " buy " << i;
            ASSERT_NE(page->Last(), nullptr);
            EXPECT_TRUE(granted.insert(page->Last()->Id()).second) << "a new skin each time";
            if (!c.granted.empty())
            {
                EXPECT_EQ(page->Last()->Id(), c.granted[i]) << "in order";
            }
        }
        EXPECT_DOUBLE_EQ(page->Amount(), static_cast<double>(c.prices.size())) << "each buy counted";
        EXPECT_DOUBLE_EQ(meta.Trades().ConversionFor(Coins, page->Id(), 1, price), c.refusedPrice);
        EXPECT_FALSE(meta.Trades().CanAfford(Coins, page->Id(), 1, price));
        // Called although CanAfford has just said no, to show that Convert itself refuses and does
        // not depend on the caller asking first.
        meta.Trades().Convert(Coins, page->Id(), 1, price);
        EXPECT_DOUBLE_EQ(meta.Get(Coins).Amount(), coins) << "refused: nothing paid";
        // The 1 is the default skin owned from the start; with three purchases the count is 4.
        EXPECT_EQ(OwnedIn(*page), 1 + static_cast<int>(c.prices.size())) << "refused: nothing given";
    }
}

TEST(Shop, OneSkinInUsePerLabelTheFirstOwnedUnlessOneIsStored)
{
    // Works on both the collectible and the category lists. The `auto&` return type matters:
    // without it the lambda would return a copy, and the edits below would not reach the data
    // layer. An unknown id throws, so a wrong case cannot pass unnoticed.
    const auto record = [](auto& list, int32_t id) -> auto&
    {
        for (const auto& r : list.Records())
            if (r->configId == id)
                return *r;
        throw std::out_of_range("no record " + std::to_string(id));
    };
    struct Case
    {
        const char* what;
        // May be empty, as in the first case; MetaRegistry tests it before calling.
        std::function<void(Quenlo::Data::DataLayer&)> edit;
        int32_t ballInUse, bodyInUse; // 0: none
    };
    // In the second case 203 is both owned and stored as used, so it wins over 200, which is owned
    // too. In the last one 304 is set before 302, yet 302 is expected: the order of the members
    // decides, not that of the edits.
    const Case cases[] = {
        {"first start: the default skins", {}, 200, 300},
        {"a stored choice is kept",
         [&](Quenlo::Data::DataLayer& data)
         {
             record(data.collectibles, 203).amount = 1;
             record(data.categories, Balls).usedCollectibleId = 203;
         },
         203, 300},
        {"no owned body skin: none in use",
         [&](Quenlo::Data::DataLayer& data) { record(data.collectibles, 300).amount = 0; }, 200, 0},
        {"the first owned member, not any owned one",
         [&](Quenlo::Data::DataLayer& data)
         {
             record(data.collectibles, 300).amount = 0;
             record(data.collectibles, 304).amount = 1;
             record(data.collectibles, 302).amount = 1;
         },
         200, 302},
    };
    for (const Case& c : cases)
    {
        MetaRegistry meta(c.edit);
        Shop& shop = meta.Shop();
        ASSERT_TRUE(shop.IsReady()) << c.what;
        // Turns a missing skin into 0, the value the cases use for none.
        const auto idOf = [](const ICollectible* skin) { return skin ? skin->Id() : 0; };
        EXPECT_EQ(idOf(shop.GetCurrentlyUsedCollectibleFor(BallLabel)), c.ballInUse) << c.what;
        EXPECT_EQ(idOf(shop.GetCurrentlyUsedCollectibleFor(BodyLabel)), c.bodyInUse) << c.what;
        // The same default in each case, even where skin 300 is not owned.
        EXPECT_EQ(idOf(shop.GetDefaultCollectibleFor(BallLabel)), 200) << c.what;
        EXPECT_EQ(idOf(shop.GetDefaultCollectibleFor(BodyLabel)), 300)
            << c.what << ": the default comes from the label's first category, in use or not";
        EXPECT_EQ(shop.GetCurrentlyUsedCollectibleFor(999), nullptr);
        EXPECT_EQ(shop.GetDefaultCollectibleFor(999), nullptr);
    }
}

// Two categories of one main label (the shop's configured ids 19 then 20), two members each.
class TwoPages
{
public:
    // The second tag sorts the members into pages: 201 and 202 share 5 with the first category,
    // 203 and 204 share 6 with the second. The configs are loaded before the shop is initialized,
    // and the listener is added last, so `shown` holds only pages reported after the setup.
    TwoPages()
    {
        data.LoadConfigs();
        first = &model.AddCategory<SortCategory>(Balls, {BallLabel, 5});
        second = &model.AddCategory<RandomCategory>(Skins, {BallLabel, 6});
        model.Add(201, 0, 2, {BallLabel, 5});
        model.Add(202, 0, 2, {BallLabel, 5});
        model.Add(203, 0, 2, {BallLabel, 6});
        model.Add(204, 0, 2, {BallLabel, 6});
        model.Fill();
        shop.Initialize();
        shop.pageChanged.Add(
            Platform::Delegate<ICategory*>::Entry(this, [this](ICategory* p) { shown.push_back(p); }));
    }

    Quenlo::Data::DataLayer data;
    HandMadeModel model;
    // Declared after the data and the model, so it is built after them and destroyed before them.
    Shop shop{data};
    ICategory* first = nullptr;
    ICategory* second = nullptr;
    std::vector<ICategory*> shown;
};

TEST(Shop, OpensOnTheFirstCategoryAndThePageOfTheSkinInUse)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int32_t, double>> amounts;
        int32_t pageIndex;
    };
    // Members here have a maximum of 2, so an amount of 1 is part owned and 2 is owned. In the
    // last case page 0 has only the part owned 201 and page 1 the owned 204, so the shop opens on
    // page 1.
    const Case cases[] = {
        {"nothing owned: the first page", {}, 0},
        {"an owned skin on the second page is put in use there", {{204, 2}}, 1},
        {"a part owned skin on the second page: shown, not put in use", {{203, 1}}, 1},
        {"the page with the skin in use before one merely owned", {{201, 1}, {204, 2}}, 1},
    };
    for (const Case& c : cases)
    {
        TwoPages pages;
        // Set before the shop receives its categories, so whatever FillTags or Show chooses is
        // based on these amounts.
        for (const auto& [id, amount] : c.amounts)
            FindCollectible(pages.model.all, id)->ForceSet(amount, false);
        // Handed over in reverse, so the check below proves that the shop sorts them itself: 19
        // before 20.
        pages.shop.FillTags({pages.second, pages.first});
        ASSERT_EQ(pages.shop.fullCategoryList, (std::vector<ICategory*>{pages.first, pages.second}))
            << "in the configured order";
        pages.shop.Show();
        // The category stays the first one even when the page shown is the second: both pages
        // belong to the same main label.
        EXPECT_EQ(pages.shop.Category(), pages.first) << c.what;
        EXPECT_EQ(pages.shop.Pages(), pages.shop.fullCategoryList) << c.what;
        EXPECT_EQ(pages.shop.PageIndex(), c.pageIndex) << c.what;
        EXPECT_EQ(pages.shop.Page(), pages.shop.Pages()[static_cast<size_t>(c.pageIndex)]) << c.what;
    }
}

TEST(Shop, PagesOutOfRangeAndAnEmptyShopChangeNothing)
{
    TwoPages pages;
    pages.shop.FillTags({pages.first, pages.second});
    pages.shop.Show();
    // Removes what Show may have reported, leaving only the effect of ChangePage.
    pages.shown.clear();
    // With two pages the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int32_t index : {-1, 2, 7})
        pages.shop.ChangePage(index);
    EXPECT_EQ(pages.shop.PageIndex(), 0);
    EXPECT_TRUE(pages.shown.empty()) << "no page shown for an index out of range";
    pages.shop.ChangePage(1);
    EXPECT_EQ(pages.shown, std::vector<ICategory*>{pages.second});
    pages.shop.Hide();
    EXPECT_EQ(pages.shop.Category(), nullptr);
    EXPECT_TRUE(pages.shop.Pages().empty());
    EXPECT_EQ(pages.shop.Page(), nullptr);

    TwoPages empty;
    empty.shop.FillTags({});
    ASSERT_TRUE(empty.shop.IsReady());
    int started = 0;
    empty.shop.collectStart.Add(Platform::Delegate<int32_t>::Entry(&started, [&](int32_t) { ++started; }));
    empty.shop.Show();
    EXPECT_EQ(empty.shop.Category(), nullptr) << "opens on nothing";
    // Each shop was shown once, so opening one with nothing in it counts like any other.
    EXPECT_EQ(empty.shop.ModuleOpenCount(), pages.shop.ModuleOpenCount());
    // Index 0 is out of range as well when there are no pages.
    empty.shop.ChangePage(0);
    empty.shop.CollectStart();
    EXPECT_EQ(started, 0) << "nothing to buy in";
}

TEST(Shop, CountsOpeningsSecondsPurchasesAndVideos)
{
    TwoPages pages;
    pages.shop.FillTags({pages.first, pages.second});
    Shop& shop = pages.shop;
    shop.Show();
    // Five ticks of 0.5 make 2.5 seconds; the counters report whole seconds, hence 2.
    for (int i = 0; i < 5; ++i)
        shop.TickShopDuration(0.5);
    EXPECT_EQ(shop.LastOpeningTotalSecondSpentInShop(), 2);
    EXPECT_EQ(shop.TotalSecondSpentInShop(), 2);
    shop.Hide();
    shop.TickShopDuration(5);
    EXPECT_EQ(shop.TotalSecondSpentInShop(), 2) << "not counted while closed";
    shop.Show();
    EXPECT_EQ(shop.ModuleOpenCount(), 2);
    EXPECT_EQ(shop.LastOpeningTotalSecondSpentInShop(), 0) << "restarts with each opening";
    shop.TickShopDuration(1);
    EXPECT_EQ(shop.LastOpeningTotalSecondSpentInShop(), 1);
    // The total runs on across openings: 2.5 + 1 is 3.5 seconds, read as 3, while the counter of
    // the last opening shows 1.
    EXPECT_EQ(shop.TotalSecondSpentInShop(), 3);

    std::vector<ICollectible*> finished;
    shop.collectFinished.Add(
        Platform::Delegate<ICollectible*>::Entry(&finished, [&](ICollectible* c) { finished.push_back(c); }));
    ICollectible* skin = pages.model.all.back();
    // Called directly, without a trade, so the purchase counter and the event are shown to depend
    // on this call alone.
    shop.CollectEnd(skin);
    shop.IncreaseRvWatchedCount();
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 1);
    EXPECT_EQ(shop.RewardedVideoWatched(), 1);
    EXPECT_EQ(finished, std::vector<ICollectible*>{skin});
}
} // namespace
