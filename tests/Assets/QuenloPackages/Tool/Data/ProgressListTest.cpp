// Older lists of progress records and their conversion into the current records, row by row.
#include "Assets/QuenloPackages/Tool/Data/ProgressList.h"

#include "Assets/QuenloPackages/Tool/Collectible/CollectibleConfig.h"
#include "Assets/QuenloPackages/Tool/Collectible/CollectibleProgress.h"
#include "Assets/QuenloPackages/Tool/Data/OlderLists.h"
#include "Assets/QuenloPackages/Tool/Data/TypeExtension.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

using namespace QuenloPackages::Tool::Data;

namespace
{
// Only the outer name gets the prefix. Type arguments inside the double brackets have to be
// written out in full by the caller.
std::string Full(const char* type)
{
    return std::string("QuenloPackages.") + type;
}
} // namespace

// The friendly name drops namespaces at every depth, while the full name keeps them. Log lines and
// list names use the friendly form, and stored type names use the full one.
TEST(OlderProgressList, FriendlyNamesCutTheGenericMarkAndListTheArguments)
{
    struct Case
    {
        TypeInfo type;
        const char* friendly;
    };
    // Serves both as a direct argument and as one nested inside another generic type, so the cases
    // cover recursion.
    const TypeInfo config{"QuenloPackages.Tool.Collectible", "CollectibleConfig", {}};
    // A name is cut at its backquote and its arguments follow in one pair of brackets, separated
    // by commas without spaces. Pair`2 of a config and a List`1 of configs thus gives
    // Pair[CollectibleConfig,List[CollectibleConfig]]. In the last case nothing stands before the
    // mark, so the name is kept whole rather than cut to nothing.
    const Case cases[] = {
        {{"QuenloPackages.Tool.Collectible", "CollectibleProgress`1", {config}},
         "CollectibleProgress[CollectibleConfig]"},
        {{"QuenloPackages.Tool.Collectible", "CategoryProgress", {}}, "CategoryProgress"},
        {{"A", "Pair`2", {config, {"B", "List`1", {config}}}},
         "Pair[CollectibleConfig,List[CollectibleConfig]]"},
        {{"A", "`1", {config}}, "`1[CollectibleConfig]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeExtension::FriendlyName(c.type), c.friendly);
    // The full name keeps the backquote mark and puts its arguments in double brackets, the same
    // form the conversion table below passes to OlderLists::Make.
    EXPECT_EQ(cases[0].type.FullName(), "QuenloPackages.Tool.Collectible.CollectibleProgress`1[["
                                        "QuenloPackages.Tool.Collectible.CollectibleConfig]]");
}

// Each older list kind from a small stored fixture: what it becomes, or the failure it logs.
TEST(OlderProgressList, EachRowOfTheTableConvertsByFieldNameOrFailsWithItsName)
{
    // One older kind per row: its stored type name, its records, the name and records of the
    // resulting list, and a piece of text the last log line must hold.
    struct Case
    {
        std::string type;
        nlohmann::json stored;
        const char* listName; // nullptr: no list comes out
        nlohmann::json expected;
        const char* logged;
    };
    // Rows whose fields all have namesakes expect their own fixture back. The empty array still
    // has to give a list, only one without records, which differs from the failing kinds that give
    // no list at all. Those leave the expected records empty, since they are never compared.
    const Case cases[] = {
        {Full("Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.CollectibleConfig]]"),
         nlohmann::json::parse(R"([{"id":12,"configId":1,"configName":"Coins","amount":3}])"),
         "CollectibleProgress[CollectibleConfig]",
         nlohmann::json::parse(R"([{"id":12,"configId":1,"configName":"Coins","amount":3}])"),
         "Converting CollectibleProgress[CollectibleConfig]"},
        {Full("Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.CollectibleConfig]]"),
         nlohmann::json::array(), "CollectibleProgress[CollectibleConfig]", nlohmann::json::array(),
         "Converting CollectibleProgress[CollectibleConfig]"},
        {Full("Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.PackConfig]]"),
         nlohmann::json::parse(R"([{"id":40,"configId":40,"configName":"Pack","amount":2}])"),
         "CollectibleProgress[PackConfig]",
         nlohmann::json::parse(R"([{"id":40,"configId":40,"configName":"Pack","amount":2}])"),
         "Converting CollectibleProgress[PackConfig]"},
        {Full("Tool.Collectible.CategoryProgress"),
         nlohmann::json::parse(
             R"([{"id":19,"configId":19,"configName":"Balls","amount":1,"nextId":202,"lastId":201,"usedCollectibleId":201}])"),
         "CategoryProgress[CategoryConfig]",
         nlohmann::json::parse(
             R"([{"id":19,"configId":19,"configName":"Balls","amount":1,"nextId":202,"lastId":201,"usedCollectibleId":201}])"),
         "Converting CategoryProgress"},
        {Full("Meta.Shop.ShopProgress"),
         nlohmann::json::parse(
             R"([{"id":1,"configId":1,"configName":"Shop","numberOfPurchaseDone":4,"moduleOpenCount":9,"rewardedVideoWatched":2,"totalSecondSpentInShop":70,"lastOpeningTotalSecondSpentInShop":8}])"),
         "ShopProgress[ShopConfig]",
         nlohmann::json::parse(
             R"([{"id":1,"configId":1,"configName":"Shop","numberOfPurchaseDone":4,"moduleOpenCount":9,"rewardedVideoWatched":2,"totalSecondSpentInShop":70,"lastOpeningTotalSecondSpentInShop":8}])"),
         "Converting ShopProgress"},
        // The weighted-random records become plain ones: their counters are dropped.
        {Full("Tool.Collectible.WeightedRandomCollectibleProgress`1[[QuenloPackages.Tool.Collectible."
              "WeightedRandomCollectibleConfig]]"),
         nlohmann::json::parse(
             R"([{"id":7,"configId":7,"configName":"Gift","amount":1,"showCount":3,"pickCount":1}])"),
         "WeightedRandomCollectibleProgress[WeightedRandomCollectibleConfig]",
         nlohmann::json::parse(R"([{"id":7,"configId":7,"configName":"Gift","amount":1}])"),
         "Converting WeightedRandomCollectibleProgress[WeightedRandomCollectibleConfig]"},
        // No current daily reward or video module exists.
        {Full("Meta.DailyReward.DailyRewardProgress"),
         nlohmann::json::parse(R"([{"id":1,"moduleOpenCount":2,"currentLoginDay":5}])"),
         nullptr,
         {},
         "Failed To convert DailyRewardProgress"},
        {Full("Meta.RVModule.RVModuleProgress"),
         nlohmann::json::parse(R"([{"id":1,"moduleOpenCount":2}])"),
         nullptr,
         {},
         "Failed To convert RVModuleProgress"},
        {Full("Meta.Missions.MissionProgress"),
         nlohmann::json::parse(R"([{"id":1,"missions":[{"title":"Win 3","value":1,"goalValue":3}]}])"),
         nullptr,
         {},
         "Failed To convert MissionProgress"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // The kind is picked by type name alone. An unknown name gives null, so the check has to
        // stop the row before the list is used.
        auto list = OlderLists::Make(c.type);
        ASSERT_NE(list, nullptr);
        std::string error;
        ASSERT_TRUE(list->SetData(c.stored, error)) << error;
        // One record per stored element: loading may neither skip nor merge rows.
        EXPECT_EQ(list->Count(), c.stored.size());
        // The capture starts after loading, so the lines it holds come from the conversion.
        Platform::Log::Capture log;
        const auto converted = list->Convert();
        // Reading the last line of an empty log would be undefined, hence the assertion before it.
        // Only that last line is compared, so a conversion may log others first.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines().back().find(c.logged), std::string::npos) << log.Lines().back();
        ASSERT_EQ(converted.has_value(), c.listName != nullptr);
        // The assertion above has already matched this against the row, so a missing list here is
        // the expected failure and has nothing more to compare.
        if (!converted)
            continue;
        EXPECT_EQ(converted->listName, c.listName);
        // The JSON library compares numbers by value and objects without regard to the order their
        // keys were written in, so a stored 3 also matches an amount written as 3.0.
        EXPECT_EQ(nlohmann::json(converted->records), c.expected);
    }
}

// Fields are carried over by name. One the current record lacks is left out, and one that was
// never set must not turn into a zero.
TEST(OlderProgressList, ValuesWithoutANamesakeAreDroppedAndAnUnsetAmountStaysUnset)
{
    ProgressList<QuenloPackages::Tool::Collectible::CollectibleProgress<
        QuenloPackages::Tool::Collectible::CollectibleConfig>>
        list;
    // Two rows that differ in whether the amount was set: id 12 has 3, id 13 has none.
    list.data.resize(2);
    list.data[0].SetId(12);
    list.data[0].amount = 3;
    list.data[1].SetId(13); // amount never set
    const auto converted = list.Convert();
    ASSERT_TRUE(converted);
    ASSERT_EQ(converted->records.size(), 2u);
    EXPECT_EQ(converted->records[0]["id"], 12);
    EXPECT_EQ(converted->records[0]["amount"], 3.0);
    // The key itself has to be absent. A written 0 would make an unset amount look like a real
    // one.
    EXPECT_FALSE(converted->records[1].contains("amount"));

    // Current records are found under the Quenlo.Meta names, not the older QuenloPackages.Tool
    // ones.
    const auto* current = Quenlo::Data::RecordTypes::Find(
        "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles.CollectibleConfig]]");
    ASSERT_NE(current, nullptr);
    // The clone keeps id, which the current record has, and drops showCount, which it doesn't. The
    // weighted-random row above loses its counters in the same way.
    const auto clone =
        current->MemberwiseClone(nlohmann::json::parse(R"({"id":7,"amount":1,"showCount":3})"));
    EXPECT_EQ(clone["id"], 7);
    EXPECT_FALSE(clone.contains("showCount"));
}

// Bad input is reported through the return value: null for an unknown kind, false for records that
// can't be read.
TEST(OlderProgressList, UnknownKindsAndGarbledRecordsAreRefused)
{
    EXPECT_EQ(OlderLists::Make("QuenloPackages.Tool.Collectible.Nothing"), nullptr);
    auto list = OlderLists::Make(Full("Meta.Shop.ShopProgress"));
    std::string error;
    // A word where a count belongs fails the load and must leave a message for the caller.
    EXPECT_FALSE(list->SetData(nlohmann::json::parse(R"([{"moduleOpenCount":"many"}])"), error));
    EXPECT_FALSE(error.empty());
    // Records have to come as an array, so even an empty object is refused. Only the result is
    // checked here, as the string may still hold the message from the load before.
    EXPECT_FALSE(list->SetData(nlohmann::json::object(), error));
}
