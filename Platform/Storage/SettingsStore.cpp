/*
 * Keeps typed settings in a map in memory and moves them to and from one JSON file through a
 * SaveSlot. The constructor loads: the slot hands the bytes of the main file, and of the backup if
 * that one fails, to Parse, and the accepted map becomes the store. Getters and setters work on
 * the map alone. Save turns the whole map into text and gives it to the same slot, which remembers
 * from loading whether the file may be written this run.
 */
#include "Platform/Storage/SettingsStore.h"

#include "Platform/Core/Log.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/FloatText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Platform
{
namespace
{
std::unique_ptr<SettingsStore>& GlobalSlot()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}
} // namespace

SettingsStore::SettingsStore(std::string filePath) : m_filePath(std::move(filePath))
{
    Load();
}

SettingsStore& SettingsStore::Global()
{
    auto& slot = GlobalSlot();
    if (!slot)
        slot = std::make_unique<SettingsStore>(AppFiles::PathOf(FileName));
    return *slot;
}

void SettingsStore::ReloadGlobal()
{
    // References obtained from Global() before this dangle afterwards, so callers must fetch the
    // store again rather than keep one.
    GlobalSlot().reset();
}

// One unusable value, such as a null, a boolean or an array, refuses the whole document, so the
// slot treats the file as garbled instead of loading part of it.
Result<SettingsStore::Values> SettingsStore::Parse(std::span<const uint8_t> raw)
{
    using R = Result<Values>;
    Values values;
    // The false turns exceptions off: a syntax error gives a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
    if (doc.is_discarded())
        return R::Fail("not valid JSON");
    if (!doc.is_object())
        return R::Fail("not a JSON object");
    for (const auto& [key, value] : doc.items())
    {
        if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else if (value.is_number_integer())
        {
            // Both signed and unsigned JSON integers must fit an int.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                  : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<int64_t>() <= std::numeric_limits<int>::max();
            // 2147483647 passes and 2147483648 is refused, so the narrowing cast below loses
            // nothing.
            if (!fits)
                return R::Fail("the integer under \"" + key + "\" is out of range");
            values.emplace(key, static_cast<int>(value.get<int64_t>()));
        }
        else if (value.is_number_float())
        {
            const double d = value.get<double>();
            // 1e39 is a finite double but exceeds the float maximum of about 3.4e38, so it is
            // refused before the cast.
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
                return R::Fail("the number under \"" + key + "\" is out of range");
            values.emplace(key, static_cast<float>(d));
        }
        else
            return R::Fail("the value under \"" + key + "\" is not a string or a number");
    }
    return R::Ok(std::move(values));
}

void SettingsStore::Load()
{
    m_values.clear();
    if (m_filePath.empty())
        return;
    m_file = SaveSlot(m_filePath, "settings store");
    if (std::optional<Values> values = m_file.Load<Values>(MaxFileBytes, &Parse))
        m_values = std::move(*values);
}

bool SettingsStore::Has(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = m_values.find(key);
    if (it != m_values.end())
        if (const auto* s = std::get_if<std::string>(&it->second))
            return *s;
    return std::string(defaultValue);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    auto it = m_values.find(key);
    if (it != m_values.end())
        if (const auto* i = std::get_if<int>(&it->second))
            return *i;
    return defaultValue;
}

// Types are not converted: 1 in the file loads as an int, and GetFloat then returns the default,
// while 1.0 loads as a float.
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const
{
    auto it = m_values.find(key);
    if (it != m_values.end())
        if (const auto* f = std::get_if<float>(&it->second))
            return *f;
    return defaultValue;
}

void SettingsStore::Set(std::string_view key, std::string_view value)
{
    m_values.insert_or_assign(std::string(key), std::string(value));
}

void SettingsStore::Set(std::string_view key, int value)
{
    m_values.insert_or_assign(std::string(key), value);
}

void SettingsStore::Set(std::string_view key, float value)
{
    // JSON has no number for NaN or infinity, and a null in its place would make Parse refuse the
    // whole file. The earlier value stays.
    if (!std::isfinite(value))
    {
        Log::Warning("settings store: refusing a non-finite value for \"" + std::string(key) + "\"");
        return;
    }
    m_values.insert_or_assign(std::string(key), value);
}

void SettingsStore::Delete(std::string_view key)
{
    // Before C++23 map::erase takes no string_view, hence the lookup and the erase by iterator.
    auto it = m_values.find(key);
    if (it != m_values.end())
        m_values.erase(it);
}

void SettingsStore::DeleteAll()
{
    m_values.clear();
}

Result<void> SettingsStore::Save() const
{
    if (m_filePath.empty())
        return Result<void>::Fail("settings store has no file path");
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_values)
    {
        // A float goes in as a double, so 1.0f is written as 1.0 rather than 1 and Parse reads it
        // as a float again.
        if (const auto* s = std::get_if<std::string>(&value))
            doc[key] = *s;
        else if (const auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            // Through the shortest text, so 0.6f is written as 0.6 rather than 0.60000002384.
            doc[key] = std::strtod(FloatText::Shortest(std::get<float>(value)).c_str(), nullptr);
    }
    // Strings set by code may hold invalid UTF-8: replace it rather than throw.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return m_file.Save(Result<std::vector<uint8_t>>::Ok(std::vector<uint8_t>(text.begin(), text.end())));
}
} // namespace Platform
