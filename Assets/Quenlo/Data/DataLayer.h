#pragma once
// The meta records of the game: the authored configs (Assets/Data/Meta) and what the player owns
// of them, stored together in one file of the app files directory so that a purchase (coins out,
// skin in) is kept whole or not at all. Every change is written at once, or, once the game asks
// for it (CoalesceWrites), with the others of its frame in one write before that frame ends.
#include "Assets/Quenlo/Collectibles/CategoryConfig.h"
#include "Assets/Quenlo/Collectibles/CategoryProgress.h"
#include "Assets/Quenlo/Collectibles/CollectibleConfig.h"
#include "Assets/Quenlo/Collectibles/CollectibleProgress.h"
#include "Assets/Quenlo/Collectibles/LabelConfig.h"
#include "Assets/Quenlo/Collectibles/PackConfig.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectibleProgress.h"
#include "Assets/Quenlo/Data/ProgressList.h"
#include "Assets/Quenlo/Data/RecordTypes.h"
#include "Assets/Quenlo/Data/StoredRead.h"
#include "Assets/Quenlo/Shop/ShopProgress.h"
#include "Assets/Quenlo/Trade/TradeInfo.h"
#include "Platform/Storage/SaveSlot.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quenlo::Data
{
class DataLayer
{
public:
    static constexpr std::string_view FileName = "/meta.bytes";
    /// Where the older meta packages kept their lists; read once, when there is no file of ours
    /// yet, and never written.
    static constexpr std::string_view OlderFileName = "/tooldata.bytes";
    /// Larger files are not read (the shipped records take a few kilobytes).
    static constexpr size_t MaxFileBytes = 1024u * 1024u;

    ProgressList<Meta::Collectibles::CollectibleProgress<Meta::Collectibles::CollectibleConfig>> collectibles{
        RecordTypes::CollectibleList, "Data/Meta/Collectibles.json"};
    ProgressList<Meta::Collectibles::CollectibleProgress<Meta::Collectibles::PackConfig>> packs{
        RecordTypes::PackList, "Data/Meta/Packs.json"};
    ProgressList<Meta::Collectibles::CategoryProgress> categories{RecordTypes::CategoryList,
                                                                  "Data/Meta/Categories.json"};
    ProgressList<Meta::Shop::ShopProgress> shops{RecordTypes::ShopList, "Data/Meta/Shops.json"};
    ProgressList<Meta::Collectibles::WeightedRandomCollectibleProgress> weightedRandoms{
        RecordTypes::WeightedRandomList, "Data/Meta/WeightedRandoms.json"};
    std::vector<Meta::Collectibles::LabelConfig> labels;
    /// Authored only: the exchange rates of a build are those it ships with.
    std::vector<Meta::Trade::TradeInfo> trades;

    /// Reads the authored configs; returns their errors (each names the file and field).
    std::vector<std::string> LoadConfigs();

    /// Reads the stored records of the file at `path` without changing the file; configs are
    /// attached either way (missing records are made from the configs).
    StoredRead ReadStored(const std::string& path);
    /// Reads the stored records in `raw` (the text of the file at `path`, which prefixes the
    /// error when not empty) into these lists, or none of them when it is garbled.
    StoredRead ReadStoredBytes(std::span<const uint8_t> raw, const std::string& path);
    /// Carries the older lists in `raw` (the text of the older file at `path`) over into these:
    /// each list that converts replaces the defaults of its kind; the others keep them.
    void ConvertOlderBytes(std::span<const uint8_t> raw, const std::string& path);

    /// The game's start: configs, then the file in `directory` (or its last good copy, see
    /// Platform::SaveSlot). A garbled file is kept aside and the defaults load; a file that cannot
    /// be read (or kept aside) is left alone and never written this run. A first start writes
    /// the file. Returns the authored-data errors.
    std::vector<std::string> Start(const std::string& directory);

    /// Writes every record now (unless writes are off this run); a failure is logged.
    void Write();
    /// A record changed: written at once, or when the outermost DeferWrites ends, or (while
    /// coalescing) at the next Flush.
    void Changed();
    /// From now on changes wait for Flush, so a frame's changes are written once (the game flushes
    /// at the end of every frame).
    void CoalesceWrites() { m_coalesce = true; }
    /// Writes what changed since the last write, if anything did.
    void Flush();
    /// Writes once more; the records stay readable.
    void Dispose();

    /// False when the stored file could not be read and must be left as it is.
    bool CanWrite() const { return m_canWrite; }
    const std::string& Path() const { return m_path; }

    /// Groups the writes of one operation (a pack's contents, a pick) into one.
    class DeferWrites
    {
    public:
        explicit DeferWrites(DataLayer& data) : m_data(data) { ++m_data.m_deferDepth; }
        ~DeferWrites();
        DeferWrites(const DeferWrites&) = delete;
        DeferWrites& operator=(const DeferWrites&) = delete;

    private:
        DataLayer& m_data;
    };

    /// The file's text for `Write`.
    std::string StoredText() const;

    /// `f` on every progress list, in stored order.
    template <class Self, class F> static void ForEachList(Self& self, F&& f)
    {
        f(self.collectibles);
        f(self.packs);
        f(self.categories);
        f(self.shops);
        f(self.weightedRandoms);
    }

private:
    void AttachAll();
    /// Reads each list `lists` holds; false (with `error`) at the first garbled one, the lists
    /// before it read already.
    bool ReadLists(const nlohmann::json& lists, std::string& error);
    /// ConvertOlderBytes on the file at `path`, when there is one that reads.
    void ConvertOlder(const std::string& path);

    std::string m_path;
    Platform::SaveSlot m_file;
    bool m_canWrite = false;
    bool m_refusalLogged = false;
    int m_deferDepth = 0;
    bool m_dirty = false;
    bool m_coalesce = false;
};
} // namespace Quenlo::Data
