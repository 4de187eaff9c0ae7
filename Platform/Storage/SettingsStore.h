#pragma once
// The key-value settings store: string, int and float values under string keys, kept as one
// JSON object in "settings.json" in the app files directory. Changes stay in memory until
// Save(), which replaces the file atomically.
#include "Platform/Storage/Result.h"

#include <map>
#include <memory>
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

    /// Loads `filePath`. A missing file starts empty; an unreadable one is logged, kept aside
    /// (see AtomicFile::KeepAside) and the store starts empty, so the next Save never
    /// overwrites it.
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

    /// Writes every value; on failure the previous file is left as it was.
    Result<void> Save() const;

    const std::string& FilePath() const { return m_filePath; }
    size_t Count() const { return m_values.size(); }

private:
    using Value = std::variant<std::string, int, float>;
    void Load();

    std::string m_filePath;
    std::map<std::string, Value, std::less<>> m_values;
};
} // namespace Platform
