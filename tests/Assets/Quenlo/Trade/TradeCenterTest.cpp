// Prices by the exchange records, through chains and cycles, and exchanges paid whole.
#include "Assets/Quenlo/Trade/TradeCenter.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/MetaRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Quenlo::Meta::Trade::TradeInfo;
using PriceFunction = Quenlo::Meta::Trade::TradeCenter::PriceFunction;
constexpr int32_t Coins = GameContent::CoinsId;
constexpr int32_t Balls = 19;
constexpr int32_t Skins = 20;

// refs and rates pair up by position. Their lengths may differ, which the check of an entry
// without its rate relies on.
TradeInfo Record(int32_t source, std::vector<int32_t> refs, std::vector<double> rates)
{
    TradeInfo record;
    record.convertibleSourceId = source;
    record.convertibleRef = std::move(refs);
    record.conversionRate = std::move(rates);
    return record;
}

TEST(TradeInfo, IndexerGivesTheEntryOrTheKeyWithNoRate)
{
    const TradeInfo record = Record(1, {19, 20}, {200, 150});
    EXPECT_EQ(record.Count(), 2);
    EXPECT_EQ(record[1], std::make_pair(20, 150.0));
    // -1 lies before the entries, 2 is the first index past them and 7 is well beyond.
    for (int32_t key : {-1, 2, 7})
    {
        EXPECT_EQ(record[key].first, key);
        EXPECT_TRUE(std::isnan(record[key].second)) << key;
    }
    EXPECT_TRUE(std::isnan(Record(1, {19, 20}, {200})[1].second)) << "an entry without its rate";
}

TEST(TradeCenter, PricesThroughDirectReversedChainedAndCyclicRecords)
{
    // 1 -> 10, 11; 10 -> 12; 11 -> 1 (back to the start); 30 <-> 31 convert into each other.
    MetaRegistry meta(
        [](Quenlo::Data::DataLayer& data)
        {
            // The function given to the registry edits its data; assigning the whole list makes
            // the prices below come from these five records alone.
            data.trades = {Record(1, {10, 11}, {2, 3}), Record(10, {12}, {5}), Record(11, {1}, {7}),
                           Record(30, {31}, {1}), Record(31, {30}, {1})};
        });
    const auto twice = [](double price) { return price * 2; };
    struct Case
    {
        const char* what;
        int32_t from, to;
        double amount;
        bool withFunction;
        double expected; // NaN: no price
    };
    const double none = std::nan("");
    // Chained: 1 reaches 12 through 10 at 5 * 4 = 20, and the rate of 2 from 1 to 10 isn't
    // multiplied in. Reversed: 12 has no record, so 10 to 12 is priced for 1 / 4, giving 5 * 0.25
    // = 1.25. The cyclic cases must end without a price rather than follow the records round
    // forever.
    const Case cases[] = {
        {"direct entry", 1, 11, 4, false, 12},
        {"direct entry through the price function", 1, 11, 4, true, 24},
        {"chained: the last record's rate times the amount asked", 1, 12, 4, false, 20},
        {"no record from the source: searched from the target with the inverse amount", 12, 10, 4, false,
         1.25},
        {"a chain that comes back to its start finds nothing", 1, 99, 1, false, none},
        {"two records converting into each other find nothing", 30, 99, 1, true, none},
        {"no record on either side", 98, 99, 1, true, none},
    };
    for (const Case& c : cases)
    {
        // An empty PriceFunction leaves the price as it is: 4 * 3 = 12, against 24 with twice.
        const double price = meta.Trades().ConversionFor(
            c.from, c.to, c.amount, c.withFunction ? PriceFunction(twice) : PriceFunction());
        // NaN compares unequal to itself, so the equality check can't be used for it.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(price)) << c.what << ": " << price;
        else
            EXPECT_DOUBLE_EQ(price, c.expected) << c.what;
    }
}

TEST(TradeCenter, ConvertPaysWholeOrNothing)
{
    struct Case
    {
        const char* what;
        double coins;
        int32_t to;
        double coinsAfter, boughtAfter;
    };
    const Case cases[] = {
        {"enough coins: paid at the record's rate", 1000, Balls, 800, 1},
        {"exactly the price", 200, Balls, 0, 1},
        {"short by one: nothing paid, nothing given", 199, Balls, 199, 0},
        {"no trade record for the goods", 1000, 400, 1000, 0},
    };
    for (const Case& c : cases)
    {
        MetaRegistry meta;
        meta.Get(Coins).ForceSet(c.coins, false);
        // Asked before paying, since a balance of exactly 200 is 0 afterwards. boughtAfter doubles
        // as the expected answer, because a single unit is asked for.
        EXPECT_EQ(meta.Trades().CanAfford(Coins, c.to, 1), c.boughtAfter == 1) << c.what;
        // Called whatever CanAfford said, so Convert has to refuse by itself.
        meta.Trades().Convert(Coins, c.to, 1);
        EXPECT_DOUBLE_EQ(meta.Get(Coins).Amount(), c.coinsAfter) << c.what;
        EXPECT_DOUBLE_EQ(meta.Get(c.to).Amount(), c.boughtAfter) << c.what;
    }
}
} // namespace
