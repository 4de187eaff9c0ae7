// The shipped meta records: they read without errors and hold what the game's features name.
#include "Assets/BuiltInContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Collectibles/Collectible.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Collectibles/Pack.h"
#include "Assets/Quenlo/Data/DataLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
using namespace Quenlo::Meta::Collectibles;
// Loads the shipped configs through a DataLayer that is not started on a directory, then checks
// them twice. The first test walks the raw records, gathering ids and label ids in sets to catch
// repeats, unknown labels and paired lists of unequal length. The second builds a
// CollectibleViewModel over the loaded records and follows the fixed ids the features rely on: the
// currency, the ball and body skins, and the first shop with its categories and prices. There the
// order is LoadConfigs, then Initialize, then lookups.
constexpr int32_t BallLabel = 101;
constexpr int32_t BodyLabel = 102;
constexpr int32_t DefaultLabel = 3166;
constexpr int32_t ProgressionCategory = 19;

TEST(ShippedMeta, RecordsReadCleanlyWithUniqueIdsAndKnownLabels)
{
    Quenlo::Data::DataLayer data;
    EXPECT_EQ(data.LoadConfigs(), std::vector<std::string>{});
    std::set<int32_t> ids, labels;
    // One set serves labels, collectibles, packs, categories, shops and trades, so an id may not
    // repeat across these kinds either: a pack numbered like a ball fails here.
    auto unique = [&](int32_t id) { EXPECT_TRUE(ids.insert(id).second) << "id " << id << " is used twice"; };
    for (const auto& l : data.labels)
    {
        unique(l.id);
        // Labels are gathered before the first call of `known`, which would otherwise report valid
        // labels as unknown.
        labels.insert(l.id);
    }
    auto known = [&](const std::vector<int32_t>& used, const std::string& name)
    {
        for (int32_t label : used)
            EXPECT_TRUE(labels.count(label)) << name << " carries the unknown label " << label;
    };
    for (const auto& c : data.collectibles.Configs())
    {
        unique(c.id);
        known(c.labels, c.name);
    }
    for (const auto& c : data.packs.Configs())
    {
        unique(c.id);
        EXPECT_EQ(c.collectiblesIds.size(), c.amounts.size()) << c.name;
    }
    for (const auto& c : data.categories.Configs())
    {
        unique(c.id);
        known(c.labels, c.name);
    }
    for (const auto& c : data.shops.Configs())
        unique(c.id);
    for (const auto& t : data.trades)
    {
        unique(t.id);
        EXPECT_EQ(t.convertibleRef.size(), t.conversionRate.size()) << t.name;
    }
    EXPECT_FALSE(data.packs.Configs().empty());
    // The next test takes the front of this list, which is only valid when the list is not empty.
    ASSERT_FALSE(data.shops.Configs().empty());
}

TEST(ShippedMeta, SkinsCurrencyAndCategoriesFitTheFeatures)
{
    Quenlo::Data::DataLayer data;
    data.LoadConfigs();
    CollectibleViewModel model(data);
    model.Initialize();

    const ICollectible* coins = model.FindWithConfigId(GameContent::CoinsId);
    ASSERT_NE(coins, nullptr);
    // The currency label has to be the first tag; carrying it further back is not enough.
    EXPECT_EQ(coins->Tags().front(), GameContent::CurrencyLabel);
    EXPECT_EQ(coins->MaxAmount(), std::numeric_limits<double>::max());

    for (int32_t label : {BallLabel, BodyLabel})
    {
        // Selects by the first tag alone, and the cast drops other kinds of ICollectible that
        // carry the same label. The empty check must stay ahead of the index.
        const auto skins = model.FindAll(
            [&](const ICollectible& c)
            { return dynamic_cast<const Collectible*>(&c) && !c.Tags().empty() && c.Tags()[0] == label; });
        EXPECT_GE(skins.size(), 6u) << label;
        // Nothing has been collected yet, so an amount of 1 comes from the records themselves. Two
        // owned defaults fail just as none does.
        const auto defaults = std::count_if(skins.begin(), skins.end(),
                                            [](const ICollectible* c)
                                            { return c->Amount() >= 1 && c->ShareTags({DefaultLabel}); });
        EXPECT_EQ(defaults, 1) << "one owned default of label " << label;
        for (const ICollectible* skin : skins)
            EXPECT_EQ(skin->MaxAmount(), 1) << skin->Name();
    }

    const auto& shop = data.shops.Configs().front();
    ASSERT_NE(std::find(shop.categoryIds.begin(), shop.categoryIds.end(), ProgressionCategory),
              shop.categoryIds.end());
    // A cast of a null pointer gives null, so an unknown id and an id of another type both fail
    // here.
    EXPECT_NE(dynamic_cast<const Pack*>(model.FindWithConfigId(shop.packDataId)), nullptr);
    for (int32_t id : shop.categoryIds)
    {
        const auto* category = dynamic_cast<const ICategory*>(model.FindWithConfigId(id));
        ASSERT_NE(category, nullptr) << id;
        EXPECT_GE(category->Collectibles().size(), 6u) << id;
        EXPECT_EQ(category->CurrencyId(), GameContent::CoinsId) << id;
        // Priced by a record straight from the currency, as the shop's buttons read it.
        const auto trade =
            std::find_if(data.trades.begin(), data.trades.end(),
                         [](const auto& t) { return t.convertibleSourceId == GameContent::CoinsId; });
        // Only the first trade paid from coins is looked at, so that one record has to list each
        // category of the shop.
        ASSERT_NE(trade, data.trades.end());
        const auto entry = std::find(trade->convertibleRef.begin(), trade->convertibleRef.end(), id);
        ASSERT_NE(entry, trade->convertibleRef.end()) << id;
        // The position in convertibleRef is also the index into the trade: a category listed third
        // is priced by entry 2.
        EXPECT_GT((*trade)[static_cast<int32_t>(entry - trade->convertibleRef.begin())].second, 0) << id;
    }
    // The progression walks its skins by the level they are due.
    const auto& progression = dynamic_cast<const ICategory&>(*model.FindWithConfigId(ProgressionCategory));
    // Starting below zero lets a first skin be due at level 0. The comparison is strict, so levels
    // 0, 3, 3 fail at the third skin.
    double previous = -1;
    for (const ICollectible* skin : progression.Collectibles())
    {
        const auto& sorted = dynamic_cast<const Collectible&>(*skin);
        EXPECT_TRUE(sorted.IsSorted());
        EXPECT_GT(sorted.SortNumber(), previous);
        previous = sorted.SortNumber();
    }
}
} // namespace
