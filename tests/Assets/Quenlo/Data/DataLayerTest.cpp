// The meta records on disk: first start, round trip, and the read rules of the saves.
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/BuiltInContent.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Collectibles/ICategory.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectible.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/AtomicFile.h"
#include "Support/DataFileOverride.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace
{
using Quenlo::Data::DataLayer;
using Quenlo::Meta::Collectibles::CollectibleViewModel;
// Config id of the coins record, used both to look up the collectible and to find its record on
// disk.
constexpr int32_t Coins = 1;

std::string MetaPath(const TempDir& dir)
{
    return dir.File("meta.bytes");
}

// Parses the file anew on each call, so it shows what is on disk and not what the data layer holds
// in memory. A missing record gives -1, which tells it apart from a stored 0. The file must
// already hold the list, since indexing a const json requires the key to exist.
double StoredAmount(const std::string& path, int32_t id)
{
    const auto json = nlohmann::json::parse(TempDir::ReadText(path));
    for (const auto& record : json["lists"]["CollectibleProgress[CollectibleConfig]"])
        if (record["configId"] == id)
            return record["amount"].get<double>();
    return -1;
}

TEST(DataLayer, FirstStartWritesTheDefaultsWithTheDefaultSkinsOwned)
{
    TempDir dir;
    DataLayer data;
    EXPECT_TRUE(data.Start(dir.Path()).empty());
    ASSERT_TRUE(Platform::AtomicFile::Exists(MetaPath(dir)));
    // 0 and not -1: a collectible that nobody owns gets a record as well.
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 0);
    EXPECT_EQ(StoredAmount(MetaPath(dir), 200), 1) << "default ball";
    EXPECT_EQ(StoredAmount(MetaPath(dir), 300), 1) << "default body";
    EXPECT_EQ(StoredAmount(MetaPath(dir), 201), 0);
}

// Writes through one data layer and reads through a second one. The inner scope ends the first
// before the second starts, so the amounts at the end can only have come from the file.
TEST(DataLayer, EveryCollectIsWrittenAtOnceAndReadBack)
{
    TempDir dir;
    {
        DataLayer data;
        data.Start(dir.Path());
        CollectibleViewModel model(data);
        model.Initialize();
        ASSERT_TRUE(model.IsReady());
        model.Collect(Coins, 137);
        // The model and the data layer are both still alive here, so the write has to come from
        // the collect itself and not from their disposal.
        EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 137) << "written before anything else runs";
        // Collecting 19 gives a member along with its own unit: 201 and 19 are both expected at 1
        // after the reload.
        model.Collect(19, 1);
        // Goes to the collectible directly instead of through the model, and must reach the file
        // all the same: 137 - 37 = 100.
        model.FindWithConfigId(Coins)->CollectDelta(-37, false);
    }
    DataLayer again;
    again.Start(dir.Path());
    CollectibleViewModel model(again);
    model.Initialize();
    EXPECT_DOUBLE_EQ(model.FindWithConfigId(Coins)->Amount(), 100);
    EXPECT_DOUBLE_EQ(model.FindWithConfigId(201)->Amount(), 1) << "the ball the sorted category gave";
    EXPECT_DOUBLE_EQ(model.FindWithConfigId(19)->Amount(), 1);
}

TEST(DataLayer, GroupedWritesLandOnceAtTheEnd)
{
    TempDir dir;
    DataLayer data;
    data.Start(dir.Path());
    CollectibleViewModel model(data);
    model.Initialize();
    {
        // Holds the writes back for as long as the returned object lives, so it needs a name; a
        // temporary would end the group on this very line.
        const auto purchase = model.GroupWrites();
        model.Collect(Coins, 50);
        // Still the 0 written by the first start.
        EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 0);
    }
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 50);
}

TEST(DataLayer, CoalescedChangesWaitForTheFlushAndAFlushWithoutChangesWritesNothing)
{
    TempDir dir;
    DataLayer data;
    data.Start(dir.Path());
    // Called after Start, so the defaults are already on disk and the check before the flush finds
    // a record with 0.
    data.CoalesceWrites();
    CollectibleViewModel model(data);
    model.Initialize();
    model.Collect(Coins, 20);
    {
        // A group inside a coalesced frame waits for the flush too.
        const auto purchase = model.GroupWrites();
        model.Collect(Coins, 5);
    }
    // Outside the group, so this shows that the end of the group did not switch back to immediate
    // writes.
    model.Collect(19, 1);
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 0) << "nothing written before the flush";
    // Writes the changes of all three collects in one go: 20 + 5 = 25 coins.
    data.Flush();
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 25);

    // Nothing changed since: the next flush does not write (the removed file stays away).
    std::filesystem::remove(MetaPath(dir));
    data.Flush();
    EXPECT_FALSE(Platform::AtomicFile::Exists(MetaPath(dir)));
    // The amounts live on in memory, so the next flush writes a whole new file with 25 + 1 = 26,
    // although the old one was removed.
    model.Collect(Coins, 1);
    data.Flush();
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 26);
}

TEST(DataLayer, AGarbledFileIsKeptAsideAndTheDefaultsLoad)
{
    // Each text breaks one level deeper than the one before: no JSON at all, an array as the root,
    // a number for the lists, an object where a list of records belongs, and a record whose amount
    // is a string.
    const char* garbled[] = {
        "not json",
        "[1, 2]",
        R"({"lists": 3})",
        R"({"lists": {"CollectibleProgress[CollectibleConfig]": {}}})",
        R"({"lists": {"CollectibleProgress[CollectibleConfig]": [{"configId": 1, "amount": "lots"}]}})",
    };
    for (const char* text : garbled)
    {
        TempDir dir;
        TempDir::WriteText(MetaPath(dir), text);
        DataLayer data;
        data.Start(dir.Path());
        // Writing is allowed because the bad content has been set aside first, so the new defaults
        // overwrite nothing.
        EXPECT_TRUE(data.CanWrite()) << text;
        EXPECT_EQ(TempDir::ReadText(MetaPath(dir) + ".unreadable-1"), text);
        // The default ball at 1 is the sign that the defaults were loaded and also written to the
        // original path.
        EXPECT_EQ(StoredAmount(MetaPath(dir), 200), 1) << text;
    }
}

// A meta file cut anywhere: the last good copy loads, so at most the last save is lost.
TEST(DataLayer, AGarbledFileFallsBackToItsLastGoodCopy)
{
    TempDir written;
    {
        DataLayer data;
        data.Start(written.Path());
        CollectibleViewModel model(data);
        model.Initialize();
        // Two collects are two saves, and the .bak file lags one behind: the main file ends with
        // 13405 and the copy with 13400.
        model.Collect(Coins, 13400);
        model.Collect(Coins, 5);
    }
    const std::string whole = TempDir::ReadText(MetaPath(written));
    const std::string previous = TempDir::ReadText(MetaPath(written) + ".bak");
    // Stops the test if the copy is not one save behind, since the cuts below would then prove
    // nothing.
    ASSERT_EQ(StoredAmount(MetaPath(written) + ".bak", Coins), 13400);
    // The cuts run from an empty file to one that lacks only its last two bytes, so both a missing
    // body and a missing end are covered.
    for (size_t cut : {size_t(0), size_t(1), whole.size() / 3, whole.size() / 2, whole.size() - 2})
    {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        TempDir dir;
        TempDir::WriteText(MetaPath(dir), whole.substr(0, cut));
        TempDir::WriteText(MetaPath(dir) + ".bak", previous);
        Platform::Log::Capture log;
        DataLayer data;
        data.Start(dir.Path());
        EXPECT_TRUE(data.CanWrite());
        // Once per start: the copy was used, and the load did not go through it a second time.
        EXPECT_EQ(log.Count("last good copy"), 1u);
        CollectibleViewModel model(data);
        model.Initialize();
        EXPECT_DOUBLE_EQ(model.FindWithConfigId(Coins)->Amount(), 13400);
        // The cut file is still kept aside even though the copy loaded, so whatever is left of the
        // newest save is not lost.
        EXPECT_EQ(TempDir::ReadText(MetaPath(dir) + ".unreadable-1"), whole.substr(0, cut));
    }
}

TEST(DataLayer, AFileThatCannotBeReadIsLeftAloneAndNeverWritten)
{
    TempDir dir;
    // A directory at the file's path exists but can't be read as a file. This differs from garbled
    // content: there is no text to judge, so nothing may be moved or replaced, and writing stays
    // off for this data layer.
    std::filesystem::create_directory(MetaPath(dir));
    DataLayer data;
    data.Start(dir.Path());
    EXPECT_FALSE(data.CanWrite());
    CollectibleViewModel model(data);
    model.Initialize();
    model.Collect(Coins, 10);
    // Disposal could be a last occasion to write, so the checks on the path come after it.
    data.Dispose();
    EXPECT_TRUE(std::filesystem::is_directory(MetaPath(dir)));
    EXPECT_FALSE(Platform::AtomicFile::Exists(MetaPath(dir) + ".unreadable-1"));
    EXPECT_DOUBLE_EQ(model.FindWithConfigId(Coins)->Amount(), 10) << "the run plays on in memory";
}

TEST(DataLayer, RecordsOfConfigsThatAreGoneAreKept)
{
    TempDir dir;
    // No config has the id 9999, and futureField is a key the test made up; the record has to load
    // in spite of both.
    TempDir::WriteText(MetaPath(dir), R"({"lists": {"CollectibleProgress[CollectibleConfig]": [
        {"id": 9999, "configId": 9999, "configName": "Retired", "amount": 4, "futureField": true},
        {"id": 1, "configId": 1, "configName": "Coins", "amount": 12}]}})");
    DataLayer data;
    data.Start(dir.Path());
    // Sends the loaded records back through the data layer. Without this write the check could
    // simply be reading the file the test itself made.
    data.Write();
    EXPECT_EQ(StoredAmount(MetaPath(dir), 9999), 4);
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 12);
    CollectibleViewModel model(data);
    model.Initialize();
    // The model is built from configs, so the kept record does not turn into a collectible.
    EXPECT_EQ(model.FindWithConfigId(9999), nullptr);
}
} // namespace

// The older packages' records on a first start of ours: what converts is carried over, what does
// not keeps the defaults, and the older file stays exactly as it was.
TEST(DataLayer, AFirstStartCarriesTheOlderRecordsOverAndLeavesTheirFileAlone)
{
    TempDir dir;
    const std::string older = dir.File("tooldata.bytes");
    // The older layout is an array of lists, each with a type name and its data, while our own
    // file maps a list name to its records. One list here converts, and the other two fail, each
    // with its own log line.
    const std::string text = R"({"lists":[
      {"type":"QuenloPackages.Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.CollectibleConfig]]",
       "data":[{"id":1,"configId":1,"configName":"Coins","amount":480},
               {"id":201,"configId":201,"configName":"Ball2","amount":1}]},
      {"type":"QuenloPackages.Meta.DailyReward.DailyRewardProgress","data":[{"id":1,"currentLoginDay":4}]},
      {"type":"QuenloPackages.Tool.Collectible.Unheard","data":[]}]})";
    TempDir::WriteText(older, text);
    Platform::Log::Capture log;
    DataLayer data;
    data.Start(dir.Path());
    EXPECT_TRUE(log.Contains("Converting CollectibleProgress[CollectibleConfig]"));
    EXPECT_TRUE(log.Contains("Failed To convert DailyRewardProgress"));
    EXPECT_TRUE(log.Contains("Failed To convert QuenloPackages.Tool.Collectible.Unheard"));
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 480);
    EXPECT_EQ(StoredAmount(MetaPath(dir), 201), 1);
    // 200 is not in the older list, so the converted records are merged with the defaults instead
    // of replacing them all.
    EXPECT_EQ(StoredAmount(MetaPath(dir), 200), 1) << "the rest keep the defaults";
    EXPECT_EQ(TempDir::ReadText(older), text);

    // Once our own file exists the older one is not read again.
    TempDir::WriteText(older, R"({"lists":[]})");
    DataLayer again;
    again.Start(dir.Path());
    EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 480);
}

// An older list of another shape is skipped and the lists beside it still convert; the start
// writes our file, so the next start does not read the older one again.
TEST(DataLayer, AnOlderListOfAnotherShapeIsSkippedAndTheOthersConvert)
{
    const std::string coins =
        R"({"type":"QuenloPackages.Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.CollectibleConfig]]",
            "data":[{"id":1,"configId":1,"configName":"Coins","amount":75}]})";
    // In turn: a type that is a number, null or an array, no type, an entry that is not an object,
    // and the right type with a number as its data. The last shares its type name with the good
    // list, so its failure must not spoil that one.
    const char* odd[] = {
        R"({"type":7,"data":[]})",
        R"({"type":null})",
        R"({"type":["a"],"data":{}})",
        R"({"data":[]})",
        R"(12)",
        R"({"type":"QuenloPackages.Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.CollectibleConfig]]","data":5})",
    };
    for (const char* entry : odd)
    {
        SCOPED_TRACE(entry);
        TempDir dir;
        // The odd entry comes before the coins, so the conversion has to get past it to reach the
        // 75.
        TempDir::WriteText(dir.File("tooldata.bytes"),
                           std::string(R"({"lists":[)") + entry + "," + coins + "]}");
        DataLayer data;
        data.Start(dir.Path());
        EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 75);
    }
}

// Covers text that is not JSON, lists of the wrong kind and a root that is an array. Unlike our
// own garbled file, the older one is not set aside; it keeps its name and its text.
TEST(DataLayer, AnOlderFileThatDoesNotReadKeepsTheDefaults)
{
    for (const char* text : {"not json", R"({"lists":{}})", R"([1,2])"})
    {
        TempDir dir;
        TempDir::WriteText(dir.File("tooldata.bytes"), text);
        DataLayer data;
        data.Start(dir.Path());
        EXPECT_EQ(StoredAmount(MetaPath(dir), Coins), 0) << text;
        EXPECT_EQ(TempDir::ReadText(dir.File("tooldata.bytes")), text);
    }
}

// A weighted random pick the older packages stored comes over with its amount and its counters
// at 0; the model mounts it after the categories, and its picks are written with their counters.
TEST(DataLayer, AnOlderWeightedRandomPickIsMountedAfterTheCategoriesAndItsPicksAreKept)
{
    using namespace Quenlo::Meta::Collectibles;
    // Must be in place before the data layer starts, as the config of 900 exists only in this
    // override.
    DataFileOverride files;
    // No fallback is configured, which is why a unit that finds no member ends in the event
    // further down.
    files.Set("Data/Meta/WeightedRandoms.json",
              R"([{"id": 900, "name": "Gift", "collectiblesIds": [201, 202], "weights": [1, 1]}])");
    TempDir dir;
    TempDir::WriteText(dir.File("tooldata.bytes"), R"({"lists":[
      {"type":"QuenloPackages.Tool.Collectible.WeightedRandomCollectibleProgress`1[[QuenloPackages.Tool.Collectible.WeightedRandomCollectibleConfig]]",
       "data":[{"id":900,"configId":900,"configName":"Gift","amount":3,"showCount":4,"pickCount":3}]}]})");
    Platform::Log::Capture log;
    DataLayer data;
    data.Start(dir.Path());
    EXPECT_TRUE(
        log.Contains("Converting WeightedRandomCollectibleProgress[WeightedRandomCollectibleConfig]"));
    EXPECT_FALSE(log.Contains("Failed To convert"));

    CollectibleViewModel model(data);
    model.Initialize();
    // Null both when 900 is not mounted and when it is mounted as another kind of collectible; the
    // assert below covers either.
    auto* gift = dynamic_cast<WeightedRandomCollectible*>(model.FindWithConfigId(900));
    ASSERT_NE(gift, nullptr);
    EXPECT_DOUBLE_EQ(gift->Amount(), 3);
    EXPECT_EQ(gift->Progress().showCount, 0);
    EXPECT_EQ(gift->Progress().pickCount, 0);
    std::vector<int32_t> members;
    for (const ICollectible* member : gift->Collectibles())
        members.push_back(member->Id());
    EXPECT_EQ(members, (std::vector<int32_t>{201, 202}));
    // Position in the model's mounting order. A collectible that is not in the list gets the
    // list's size, which lies behind every mounted one, so a missing category would fail the
    // comparison too.
    const auto at = [&](const ICollectible* c) {
        return std::find(model.collectibles.begin(), model.collectibles.end(), c) -
               model.collectibles.begin();
    };
    // With no categories the loop below would pass without checking anything.
    ASSERT_FALSE(model.Categories().empty());
    for (const ICategory* category : model.Categories())
        EXPECT_LT(at(category), at(gift)) << category->Name();
    EXPECT_EQ(model.composites.back(), gift);

    // Both skins, then nothing is left: the model re-raises the missing fallback.
    std::vector<double> missing;
    model.fallbackMissing.Add(
        CollectEvent::Entry(&missing, [&](ICollectible*, double d) { missing.push_back(d); }));
    // Two units give 201 and 202 in either order, which is why both are expected at 1; the third
    // finds nothing and is raised as missing with amount 1.
    model.Collect(900, 3);
    EXPECT_DOUBLE_EQ(model.FindWithConfigId(201)->Amount(), 1);
    EXPECT_DOUBLE_EQ(model.FindWithConfigId(202)->Amount(), 1);
    EXPECT_EQ(missing, (std::vector<double>{1}));
    const auto stored = nlohmann::json::parse(TempDir::ReadText(MetaPath(dir)));
    const auto& record =
        stored["lists"]["WeightedRandomCollectibleProgress[WeightedRandomCollectibleConfig]"][0];
    // The 3 carried over plus the 2 units given. The counters started at 0 and reach 2; the unit
    // that found no member is in none of these figures.
    EXPECT_EQ(record["amount"], 5);
    EXPECT_EQ(record["showCount"], 2);
    EXPECT_EQ(record["pickCount"], 2);
    EXPECT_EQ(record["nextId"], 0);
}
