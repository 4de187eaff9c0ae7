/*
 * Loads the authored configs, lays the player's stored records over them and writes all records
 * back as one JSON text. Start runs the sequence: configs, then the current file, then the older
 * lists if no file was found, then a first write. Reading goes through a scratch DataLayer before
 * the live lists change, and AttachAll must follow every change of configs or records, because
 * records hold pointers into the config vectors. Later changes arrive through Changed, which
 * writes at once or sets the dirty flag that Flush and DeferWrites act on.
 */
#include "Assets/Quenlo/Data/DataLayer.h"

#include "Assets/QuenloPackages/Tool/Data/OlderLists.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/AtomicFile.h"

#include <nlohmann/json.hpp>

namespace Quenlo::Data
{
namespace
{
constexpr const char* LabelsFile = "Data/Meta/Labels.json";
constexpr const char* TradesFile = "Data/Meta/Trades.json";

/// A list of configs without progress records.
template <class C>
void AppendConfigs(std::vector<std::string>& errors, const char* file, std::vector<C>& configs)
{
    configs.clear();
    if (const auto text = Platform::DataFiles::Find(file))
        for (auto& e : Game::Data::RecordReader::ReadList(file, *text, configs))
            errors.push_back(std::move(e));
    else
        errors.push_back(std::string(file) + ": file missing from the build");
}

template <class List> bool ReadList(const nlohmann::json& lists, List& list, std::string& error)
{
    // A list absent from the file counts as read and keeps the records it has, so a file stored
    // before that list existed still loads.
    auto it = lists.find(list.Name());
    return it == lists.end() || list.ReadStored(*it, error);
}
} // namespace

std::vector<std::string> DataLayer::LoadConfigs()
{
    std::vector<std::string> errors;
    ForEachList(*this,
                [&](auto& list)
                {
                    for (auto& e : list.LoadConfigs())
                        errors.push_back(std::move(e));
                });
    AppendConfigs(errors, LabelsFile, labels);
    AppendConfigs(errors, TradesFile, trades);
    // Reloading cleared the vectors the records' config pointers lead into, so the records are
    // attached again before anyone uses them.
    AttachAll();
    return errors;
}

void DataLayer::AttachAll()
{
    ForEachList(*this, [](auto& list) { list.Attach(); });
}

bool DataLayer::ReadLists(const nlohmann::json& lists, std::string& error)
{
    bool read = true;
    // Once one list fails, the && skips the rest, so `error` still describes the first failure.
    ForEachList(*this, [&](auto& list) { read = read && ReadList(lists, list, error); });
    return read;
}

StoredRead DataLayer::ReadStored(const std::string& path)
{
    using Kind = StoredRead::Kind;
    // Checked apart from the read so that a missing file is told from one that exists but cannot
    // be read.
    if (!Platform::AtomicFile::Exists(path))
        return {Kind::Missing, path + ": no such file"};
    auto bytes = Platform::AtomicFile::Read(path, MaxFileBytes);
    if (!bytes)
        return {Kind::Unreadable, bytes.Error()};
    return ReadStoredBytes(bytes.Value(), path);
}

StoredRead DataLayer::ReadStoredBytes(std::span<const uint8_t> raw, const std::string& path)
{
    using Kind = StoredRead::Kind;
    const std::string where = path.empty() ? std::string() : path + ": ";
    // With exceptions turned off, broken text comes back as a discarded value, which the next
    // check turns into Garbled.
    const nlohmann::json root = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return {Kind::Garbled, where + "not a JSON object"};
    auto lists = root.find("lists");
    if (lists == root.end() || !lists->is_object())
        return {Kind::Garbled, where + "no \"lists\" object"};
    // Each list is read aside first, so a garbled file changes none of them.
    DataLayer read;
    std::string error;
    if (!read.ReadLists(*lists, error))
        return {Kind::Garbled, where + error};
    (void)ReadLists(*lists, error);
    // Records just read have a configId but a null config; attaching links them and makes a record
    // for each config the file did not cover.
    AttachAll();
    return {Kind::Read, {}};
}

std::vector<std::string> DataLayer::Start(const std::string& directory)
{
    std::vector<std::string> errors = LoadConfigs();
    for (const auto& e : errors)
        Platform::Log::Error(e);
    m_path = directory + std::string(FileName);
    m_file = Platform::SaveSlot(m_path, "DataLayer");
    const bool read = m_file
                          .Load<bool>(MaxFileBytes,
                                      [&](std::span<const uint8_t> bytes)
                                      {
                                          // The slot's line names the file already.
                                          const StoredRead stored = ReadStoredBytes(bytes, "");
                                          return stored.kind == StoredRead::Kind::Read
                                                     ? Platform::Result<bool>::Ok(true)
                                                     : Platform::Result<bool>::Fail(stored.error);
                                      })
                          .has_value();
    // Must be set before the Write below, which does nothing while m_canWrite is false.
    m_canWrite = m_file.Writable();
    // The conversion changes only the lists in memory; the Write that follows is what stores them
    // in the new file.
    if (!read && m_file.FoundNothing())
        ConvertOlder(directory + std::string(OlderFileName));
    // A first start, or one after a garbled file was kept aside, writes the defaults at once.
    if (!read && m_canWrite)
        Write();
    return errors;
}

void DataLayer::ConvertOlder(const std::string& path)
{
    if (!Platform::AtomicFile::Exists(path))
        return;
    auto bytes = Platform::AtomicFile::Read(path, MaxFileBytes);
    if (!bytes)
    {
        Platform::Log::Warning("DataLayer: cannot read the older records " + path + " (" + bytes.Error() +
                               "); the defaults are kept");
        return;
    }
    ConvertOlderBytes(bytes.Value(), path);
}

void DataLayer::ConvertOlderBytes(std::span<const uint8_t> raw, const std::string& path)
{
    const nlohmann::json root = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
    const auto lists = root.is_object() ? root.find("lists") : root.end();
    // The array check comes last because `lists` may only be dereferenced once it is known not to
    // be the end iterator.
    if (root.is_discarded() || !root.is_object() || lists == root.end() || !lists->is_array())
    {
        Platform::Log::Warning("DataLayer: " + path + " holds no older lists; the defaults are kept");
        return;
    }
    for (const nlohmann::json& stored : *lists)
    {
        // The file is outside bytes: an entry of another shape is skipped, never thrown on.
        const auto typeMember = stored.is_object() ? stored.find("type") : stored.end();
        if (typeMember == stored.end() || !typeMember->is_string())
        {
            Platform::Log::Warning("DataLayer: an older list in " + path + " has no type name; skipped");
            continue;
        }
        const std::string type = typeMember->get<std::string>();
        const std::unique_ptr<QuenloPackages::Tool::Data::IDataList> older =
            QuenloPackages::Tool::Data::OlderLists::Make(type);
        std::string error;
        if (!older)
        {
            Platform::Log::Warning("Failed To convert " + type);
            continue;
        }
        const auto dataMember = stored.find("data");
        // An entry without "data" is handed on as an empty array, so it takes the same path as a
        // list that holds no records.
        if (!older->SetData(dataMember == stored.end() ? nlohmann::json::array() : *dataMember, error))
        {
            Platform::Log::Warning("DataLayer: older list " + type + " is garbled (" + error + "); skipped");
            continue;
        }
        // No result means there is nothing to carry over for this type, so the list keeps its
        // defaults without a warning.
        const auto converted = older->Convert();
        if (!converted)
            continue;
        // The nested braces make an object with one key, the list's name, which is the shape
        // ReadLists expects. Reading replaces a whole list, so if two older entries convert to the
        // same name, the later one wins.
        const nlohmann::json current = {{converted->listName, converted->records}};
        // The converted records are read like stored ones; a list they would garble keeps its defaults.
        DataLayer check;
        if (!check.ReadLists(current, error))
        {
            Platform::Log::Warning("DataLayer: converted " + type + " does not read back (" + error + ")");
            continue;
        }
        (void)ReadLists(current, error);
    }
    // Done once after the loop, since each list read above holds records that are not yet linked
    // to their configs.
    AttachAll();
}

std::string DataLayer::StoredText() const
{
    // The ordered type keeps insertion order, so lists appear in the file in ForEachList order
    // instead of sorted by name.
    nlohmann::ordered_json lists = nlohmann::ordered_json::object();
    ForEachList(*this, [&](const auto& list) { lists[list.Name()] = list.Stored(); });
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["lists"] = std::move(lists);
    return root.dump(1);
}

void DataLayer::Write()
{
    // Cleared even when the write is refused below, so Flush does not come back every frame for
    // the same change.
    m_dirty = false;
    if (!m_canWrite)
    {
        if (!m_refusalLogged && !m_path.empty())
            Platform::Log::Warning("DataLayer: " + m_path + " is left as it was found; changes are not kept");
        m_refusalLogged = true;
        return;
    }
    const std::string text = StoredText();
    (void)m_file.Save(
        Platform::Result<std::vector<uint8_t>>::Ok(std::vector<uint8_t>(text.begin(), text.end())));
}

void DataLayer::Changed()
{
    // Either condition alone postpones the write; m_dirty remembers that one is owed.
    if (m_deferDepth > 0 || m_coalesce)
    {
        m_dirty = true;
        return;
    }
    Write();
}

void DataLayer::Flush()
{
    if (m_dirty)
        Write();
}

void DataLayer::Dispose()
{
    // Writes even when nothing is dirty; the path is empty until Start has set it, and then there
    // is no file to write to.
    if (!m_path.empty())
        Write();
}

DataLayer::DeferWrites::~DeferWrites()
{
    // The decrement comes first so that it happens whatever the other conditions say. With two
    // nested guards, the inner one takes the depth from 2 to 1 and writes nothing; the outer one
    // reaches 0 and writes once for both. While coalescing, the change stays dirty for Flush.
    if (--m_data.m_deferDepth == 0 && m_data.m_dirty && !m_data.m_coalesce)
        m_data.Write();
}
} // namespace Quenlo::Data
