#pragma once
// The key-value settings store: string, int and float values under string keys, kept as one
// JSON object in "settings.json" in the app files directory. Changes stay in memory until
// Save(), which replaces the file atomically.
#include "Platform/Storage/Result.h"
#include "Platform/Storage/SaveSlot.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform
{
class SettingsStore
{
public:
    static constexpr std::string_view FileName = "/settings.json";
    /// Store files above this size are treated as unreadable.
    static constexpr size_t MaxFileBytes = 1024u * 1024u;

    /// Loads `filePath`, or its last good copy (see SaveSlot). A missing file starts empty; a
    /// garbled one is logged, kept aside (see AtomicFile::KeepAside) and the store starts empty;
    /// one that cannot be read at all is left as it is and never saved over this run.
    explicit SettingsStore(std::string filePath);

    /// The game's store in the app files directory, loaded on first use.
    static SettingsStore& Global();
    /// Drops the global store so the next Global() loads it again from the current app files
    /// directory (after the directory was changed). Unsaved changes are lost.
    static void ReloadGlobal();

    bool Has(std::string_view key) const;
    /// The stored value, or `defaultValue` when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    /// Replaces the value and its type. A non-finite float is refused with a logged warning.
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, int value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, double value) = delete; // say 1.5f: the store keeps floats
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes every value, the previous file becoming the last good copy; on failure (or when
    /// the file is not written this run) the previous file is left as it was.
    Result<void> Save() const;

    const std::string& FilePath() const { return m_filePath; }
    size_t Count() const { return m_values.size(); }

    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// The values in the text of a store file, or why it is garbled (not one JSON object of
    /// strings, ints and finite floats).
    static Result<Values> Parse(std::span<const uint8_t> raw);

private:
    void Load();

    std::string m_filePath;
    SaveSlot m_file;
    Values m_values;
};
} // namespace Platform
