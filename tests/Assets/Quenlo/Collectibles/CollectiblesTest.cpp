// The amount rules, picks and prices of collectibles, built over hand-made configs.
#include "Assets/BuiltInContent.h"
#include "Assets/Quenlo/Collectibles/Collectible.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Collectibles/ExtensionMethodsDouble.h"
#include "Assets/Quenlo/Collectibles/HandMadeModel.h"
#include "Assets/Quenlo/Collectibles/Pack.h"
#include "Assets/Quenlo/Collectibles/RandomCategory.h"
#include "Assets/Quenlo/Collectibles/SortCategory.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <set>

namespace
{
using namespace Quenlo::Meta::Collectibles;
// The largest finite double serves as a bound that these tests never reach.
constexpr double Unlimited = std::numeric_limits<double>::max();

// Records what a collectible reports: the deltas in order, and how often its progress was written.
// The subscribed callbacks hold this, so an Events object must stay where it was built and not be
// copied.
struct Events
{
    explicit Events(ICollectible& c)
    {
        c.amountChanged.Add(
            CollectEvent::Entry(this, [this](ICollectible*, double d) { deltas.push_back(d); }));
        c.progressChanged.Add(
            Platform::Delegate<ICollectible*>::Entry(this, [this](ICollectible*) { ++writes; }));
    }
    std::vector<double> deltas;
    int writes = 0;
};

// A soft change is clamped to the range from 0 to maxAmount, while a hard one that would leave the
// range is refused whole. In both modes the event carries the change that took place: asking for 5
// with 0 of 1 held reports 1.
TEST(Collectibles, CollectKeepsTheAmountWithinItsBounds)
{
    struct Case
    {
        const char* what;
        double amount, maxAmount, delta;
        bool soft;
        double expected;
        std::optional<double> reported; // none: no event
    };
    const Case cases[] = {
        {"soft take beyond the amount clamps at 0 and reports what was taken", 100, Unlimited, -150, true, 0,
         -100},
        {"hard take beyond the amount is refused", 100, Unlimited, -150, false, 100, std::nullopt},
        {"hard take within the amount", 100, Unlimited, -50, false, 50, -50},
        {"hard take of everything", 100, Unlimited, -100, false, 0, -100},
        {"maxed out: a soft collect changes nothing", 1, 1, 1, true, 1, std::nullopt},
        {"maxed out: even a take changes nothing", 1, 1, -1, true, 1, std::nullopt},
        {"soft collect past the bound clamps and reports what was given", 0, 1, 5, true, 1, 1},
        {"hard collect past the bound is refused", 0, 1, 5, false, 0, std::nullopt},
        {"hard collect up to the bound", 0.5, 1, 0.5, false, 1, 0.5},
    };
    for (const Case& c : cases)
    {
        // A new model and recorder for each case, so amounts and event counts do not carry over.
        HandMadeModel model;
        Collectible& collectible = model.Add(1, c.amount, c.maxAmount);
        Events events(collectible);
        collectible.CollectDelta(c.delta, c.soft);
        EXPECT_DOUBLE_EQ(collectible.Amount(), c.expected) << c.what;
        if (c.reported)
        {
            ASSERT_EQ(events.deltas.size(), 1u) << c.what;
            EXPECT_DOUBLE_EQ(events.deltas[0], *c.reported) << c.what;
            EXPECT_EQ(events.writes, 1) << c.what;
        }
        else
        {
            EXPECT_TRUE(events.deltas.empty()) << c.what;
            // A refused or empty change must not count as a write either.
            EXPECT_EQ(events.writes, 0) << c.what;
        }
    }
}

TEST(Collectibles, BaseAmountStoredAmountAndReset)
{
    // Declared before the progress records, which keep using it through the pointer given to
    // SetConfig.
    CollectibleConfig config;
    config.baseAmount = 3;
    config.maxAmount = 5;
    CollectibleProgress<CollectibleConfig> fresh;
    fresh.SetConfig(&config);
    EXPECT_DOUBLE_EQ(fresh.amount, 3) << "no stored amount: the base amount";
    CollectibleProgress<CollectibleConfig> stored;
    stored.amount = 7;
    stored.SetConfig(&config);
    EXPECT_DOUBLE_EQ(stored.amount, 5) << "a stored amount is kept within the bounds";

    Collectible collectible(fresh);
    Events events(collectible);
    // The amount goes from 3 to 4, inside the bound of 5. Reset returns it to the base amount, not
    // to 0, and reports the difference of -1.
    collectible.CollectDelta(1, true);
    collectible.Reset();
    EXPECT_DOUBLE_EQ(collectible.Amount(), 3);
    EXPECT_EQ(events.deltas, (std::vector<double>{1, -1}));
}

TEST(Collectibles, ForceSetReportsTheChangeOnlyWhenAsked)
{
    HandMadeModel model;
    Collectible& collectible = model.Add(1, 10, 20);
    Events events(collectible);
    collectible.ForceSet(15, true);
    // The bound is 20, so the amount goes from 15 to 20 and the reported change is 5, not 35.
    collectible.ForceSet(50, true);
    collectible.ForceSet(4, false);
    EXPECT_DOUBLE_EQ(collectible.Amount(), 4);
    EXPECT_EQ(events.deltas, (std::vector<double>{5, 5})) << "the change that happened, not the amount asked";
    EXPECT_EQ(events.writes, 3) << "a silent set is still kept";
}

// A member must carry all of a category's labels: 2 and 3 have 101, but only 2 has 3166 as well.
// The first label is the main tag and the second the secondary one.
TEST(Collectibles, CategoriesTakeTheirMembersByLabels)
{
    HandMadeModel model;
    model.Add(1, 0, Unlimited, {100});
    model.Add(2, 0, 1, {101, 3166});
    model.Add(3, 0, 1, {101});
    model.Add(4, 0, 1, {102});
    auto& balls = model.AddCategory<SortCategory>(10, {101});
    auto& both = model.AddCategory<SortCategory>(11, {101, 3166});
    auto& everything = model.AddCategory<SortCategory>(12, {AbstractCategory::AnyLabel});
    // Membership is worked out here from the full list, so everything has to be added first. The
    // list includes the categories themselves, which must not become members.
    model.Fill();
    auto ids = [](const ICategory& c)
    {
        std::vector<int32_t> out;
        for (auto* m : c.Collectibles())
            out.push_back(m->Id());
        return out;
    };
    EXPECT_EQ(ids(balls), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(ids(both), (std::vector<int32_t>{2}));
    EXPECT_EQ(ids(everything), (std::vector<int32_t>{1, 2, 3, 4})) << "no category is a member";
    EXPECT_EQ(balls.MainTag(), 101);
    EXPECT_EQ(both.SecondaryTag(), 3166);
}

TEST(Collectibles, SortedCategoryGivesItsMembersInOrderThenItsFallback)
{
    HandMadeModel model;
    model.Add(1, 0, Unlimited);
    model.Add(2, 1, 1, {101});
    model.Add(3, 0, 1, {101});
    model.Add(4, 0, 1, {101});
    // Multiplier 1.5, and collectible 1 as the fallback once the members run out.
    auto& category = model.AddCategory<SortCategory>(10, {101}, 1.5f, 1);
    model.Fill();
    Events events(category);

    category.CollectDelta(1, false);
    EXPECT_EQ(category.Last()->Id(), 3) << "the owned one is skipped";
    category.CollectDelta(1, false);
    EXPECT_EQ(category.Last()->Id(), 4);
    EXPECT_TRUE(category.IsMaxedOut());
    // Counts purchases, not owned members: 2 was owned from the start, so three members are owned
    // but the amount is 2.
    EXPECT_DOUBLE_EQ(category.Amount(), 2) << "each unit bought counts";
    EXPECT_EQ(events.deltas, (std::vector<double>{1, 1}));

    category.CollectDelta(2, false);
    // all[0] is collectible 1, the first one added. It receives both units, and the category's own
    // amount does not move.
    EXPECT_DOUBLE_EQ(model.all[0]->Amount(), 2) << "nothing left: the fallback is given";
    EXPECT_DOUBLE_EQ(category.Amount(), 2);
}

TEST(Collectibles, RandomCategoryPicksEachOpenMemberOnceThenRaisesFallbackMissing)
{
    // A fixed seed makes the picks repeatable. The checks do not depend on which member comes
    // first, only on there being no repeats.
    Platform::Random::InitState(7);
    HandMadeModel model;
    for (int32_t id = 2; id <= 7; ++id)
        model.Add(id, 0, 1, {102});
    // No fallback is given, so once all six members are owned there is nothing to hand out and the
    // category raises fallbackMissing instead.
    auto& category = model.AddCategory<RandomCategory>(10, {102});
    model.Fill();
    std::vector<double> missing;
    category.fallbackMissing.Add(
        CollectEvent::Entry(&missing, [&](ICollectible*, double d) { missing.push_back(d); }));

    std::set<int32_t> picked;
    for (int i = 0; i < 6; ++i)
    {
        category.CollectDelta(1, true);
        ASSERT_NE(category.Last(), nullptr);
        picked.insert(category.Last()->Id());
    }
    // Six picks giving six different ids means that each member was picked exactly once.
    EXPECT_EQ(picked.size(), 6u) << "a maxed-out member is never picked again";
    EXPECT_EQ(category.RandomPick(), nullptr);
    // The seventh unit finds no open member, and the event carries the one unit that could not be
    // given.
    category.CollectDelta(1, true);
    EXPECT_EQ(missing, (std::vector<double>{1}));
}

TEST(Collectibles, PricesGrowWithEachPurchase)
{
    HandMadeModel model;
    for (int32_t id = 2; id <= 13; ++id)
    {
        model.Add(id, 0, 1, {101});
        model.Add(id + 100, 0, 1, {102});
    }
    auto& sorted = model.AddCategory<SortCategory>(20, {101}, 1.5f);
    auto& random = model.AddCategory<RandomCategory>(21, {102});
    model.Fill();
    std::vector<double> sortedPrices, randomPrices;
    for (int i = 0; i < 12; ++i)
    {
        // The price is read before the purchase, so entry 0 is the price with nothing bought yet.
        sortedPrices.push_back(sorted.TradeFunction(150));
        sorted.CollectDelta(1, true);
        randomPrices.push_back(random.TradeFunction(150));
        random.CollectDelta(1, true);
    }
    // With multiplier 1.5 the price rises by half of the base, 75, at each step. Compounding would
    // give 337.5 as the third price instead of 300.
    EXPECT_EQ(std::vector<double>(sortedPrices.begin(), sortedPrices.begin() + 3),
              (std::vector<double>{150, 225, 300}));
    EXPECT_EQ(std::vector<double>(randomPrices.begin(), randomPrices.begin() + 5),
              (std::vector<double>{150, 250, 500, 1000, 1500}));
    EXPECT_DOUBLE_EQ(random.Amount(), 12);
    EXPECT_DOUBLE_EQ(random.TradeFunction(150), 4000) << "the table's last price from the tenth on";
}

TEST(Collectibles, PackGivesItsContentsPerUnit)
{
    HandMadeModel model;
    Collectible& coins = model.Add(1, 0, Unlimited);
    Collectible& skin = model.Add(2, 0, 1);
    // Ids and amounts pair up by position: each unit gives 100 of collectible 1 and 1 of
    // collectible 2.
    Pack& pack = model.AddPack(400, Unlimited, {1, 2}, {100, 1});
    Pack& once = model.AddPack(401, 1, {1}, {50});
    model.Fill();
    pack.CollectDelta(2, true);
    EXPECT_DOUBLE_EQ(coins.Amount(), 200);
    // Two units offer two skins, but the skin's own bound of 1 holds, and the pack is still
    // counted twice.
    EXPECT_DOUBLE_EQ(skin.Amount(), 1);
    EXPECT_DOUBLE_EQ(pack.Amount(), 2);
    once.CollectDelta(3, true);
    // Three units are asked for and the bound cuts them to one, so 50 coins are added to the 200.
    EXPECT_DOUBLE_EQ(coins.Amount(), 250) << "a pack of bound 1 gives once";
}

TEST(Collectibles, SortTilesOrdersSortedByWholeNumberAndKeepsTheRestInOrder)
{
    HandMadeModel model;
    model.Add(1, 0, 1);                 // not sorted
    model.Add(2, 0, 1, {}, true, 10.7); // 10
    model.Add(3, 0, 1, {}, true, 5);    // 5
    model.Add(4, 0, 1);                 // not sorted
    model.Add(5, 0, 1, {}, true, 10.2); // 10, after 2 (same whole number)
    model.AddCategory<SortCategory>(6, {});
    std::vector<ICollectible*> list = model.all;
    // The standard sort requires a comparison that is false for an element against itself;
    // otherwise its behaviour is undefined.
    for (ICollectible* c : list)
        EXPECT_FALSE(CollectibleViewModel::SortTiles(c, c)) << "irreflexive";
    // The sort has to be stable: 2 and 5 both count as 10, and the unsorted ones tie with each
    // other, so only their order in the list separates them.
    std::stable_sort(list.begin(), list.end(), &CollectibleViewModel::SortTiles);
    std::vector<int32_t> ids;
    for (ICollectible* c : list)
        ids.push_back(c->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 5, 1, 4, 6}));
}

// Three significant digits with a suffix per factor of 1000: 12345 is 12.345 thousands and prints
// as 12.3k. Anything below 1 prints as 0, negatives included. Single letters last up to 1e96, and
// from 1e99 on the suffix has two letters.
TEST(Collectibles, ToShortString)
{
    const std::pair<double, const char*> cases[] = {
        {0.5, "0"},
        {0, "0"},
        {-3, "0"},
        {1, "1"},
        {999, "999"},
        {1000, "1.00k"},
        {1234, "1.23k"},
        {12345, "12.3k"},
        {123456, "123k"},
        {1234567, "1.23m"},
        // The kept digits are cut, not rounded: the values below print exactly from these digits.
        {1.234e33, "1.23p"},
        {1.5e96, "1.50X"},
        {1.5e99, "1.50aa"},
        {2.5e102, "2.50ab"},
        {std::numeric_limits<double>::infinity(), "Inf"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ExtensionMethodsDouble::ToShortString(value), text) << value;
}
} // namespace
