/*
 * Maps a record type's full name to the list that keeps it and to a function that converts an
 * older JSON record to the current layout. Find searches a fixed table whose rows come from
 * EntryOf, and the type argument of each row decides which fields the converted record can have.
 * The conversion itself runs only when a caller invokes MemberwiseClone on the returned entry.
 */
#include "Assets/Quenlo/Data/RecordTypes.h"

#include "Assets/Quenlo/Collectibles/CategoryProgress.h"
#include "Assets/Quenlo/Collectibles/CollectibleConfig.h"
#include "Assets/Quenlo/Collectibles/CollectibleProgress.h"
#include "Assets/Quenlo/Collectibles/PackConfig.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectibleConfig.h"
#include "Assets/Quenlo/Data/RecordWriter.h"
#include "Assets/Quenlo/Shop/ShopProgress.h"
#include "Assets/scripts/Tuning/RecordReader.h"

#include <vector>

namespace Quenlo::Data
{
namespace
{
template <class P> RecordTypes::Entry EntryOf(std::string fullName, std::string listName)
{
    RecordTypes::Entry entry{std::move(fullName), std::move(listName), {}};
    // Holds its own copy of the list name, because the local entry is gone by the time the
    // function is called.
    entry.MemberwiseClone = [list = entry.listName](const nlohmann::json& former)
    {
        P future;
        (void)Game::Data::RecordReader::ReadNode(list, former, "", future,
                                                 Game::Data::RecordReader::UnknownFields::Ignore);
        // Only fields that P lists in Fields are written, so an older field without a namesake
        // there is dropped.
        return RecordWriter::Write(future);
    };
    return entry;
}
} // namespace

const RecordTypes::Entry* RecordTypes::Find(std::string_view fullName)
{
    using namespace Meta::Collectibles;
    // Built on the first call and not changed afterwards, so returned pointers stay valid for
    // later callers.
    static const std::vector<Entry> entries = {
        EntryOf<CollectibleProgress<CollectibleConfig>>(
            "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles.CollectibleConfig]]",
            CollectibleList),
        EntryOf<CollectibleProgress<PackConfig>>(
            "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles.PackConfig]]",
            PackList),
        EntryOf<CategoryProgress>("Quenlo.Meta.Collectibles.CategoryProgress", CategoryList),
        EntryOf<Meta::Shop::ShopProgress>("Quenlo.Meta.Shop.ShopProgress", ShopList),
        // Older weighted-random records become plain ones, which the weighted-random list reads
        // with its counters at 0.
        EntryOf<CollectibleProgress<WeightedRandomCollectibleConfig>>(
            "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles."
            "WeightedRandomCollectibleConfig]]",
            WeightedRandomList),
    };
    for (const Entry& entry : entries)
        if (entry.fullName == fullName)
            return &entry;
    return nullptr;
}
} // namespace Quenlo::Data
