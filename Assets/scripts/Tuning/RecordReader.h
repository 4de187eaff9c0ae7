#pragma once
// Reads an authored record (Assets/Data/*.json) over its constructor defaults, field by field.
// A record lists its fields once, in a member `template <class V> void Fields(V& v)` calling
// v.Field(name, member[, min[, max]]) and v.Record(name, ownedRecord). A missing field keeps its
// default; a field of the wrong type, out of range or unknown (a typo would otherwise be a silent
// default) is an error naming the file and the field, and the field keeps its default.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Data
{
class RecordReader
{
public:
    /// Reads `record` from the text of the authored file `file`; returns the errors (none: all good).
    template <class R> static std::vector<std::string> Read(std::string_view file, std::string_view text, R& record)
    {
        std::vector<std::string> errors;
        nlohmann::json root;
        if (Parse(file, text, root, errors))
        {
            RecordReader reader(file, root, "", errors);
            reader.ReadObject(record);
        }
        return errors;
    }

    /// Reads a JSON array of records; each element is read over a default-constructed R.
    template <class R>
    static std::vector<std::string> ReadList(std::string_view file, std::string_view text, std::vector<R>& records)
    {
        std::vector<std::string> errors;
        records.clear();
        nlohmann::json root;
        if (!Parse(file, text, root, errors))
            return errors;
        if (!root.is_array())
        {
            errors.push_back(std::string(file) + ": expected an array of records");
            return errors;
        }
        for (size_t i = 0; i < root.size(); ++i)
        {
            R record;
            RecordReader reader(file, root[i], "[" + std::to_string(i) + "]", errors);
            reader.ReadObject(record);
            records.push_back(record);
        }
        return errors;
    }

    void Field(const char* name, float& value, float min = -std::numeric_limits<float>::max(),
               float max = std::numeric_limits<float>::max());
    void Field(const char* name, bool& value);
    void Field(const char* name, int32_t& value);
    template <class R> void Record(const char* name, R& record)
    {
        m_seen.emplace_back(name);
        const nlohmann::json* node = Find(name);
        if (!node)
            return;
        RecordReader nested(m_file, *node, PathOf(name), m_errors);
        nested.ReadObject(record);
    }

private:
    RecordReader(std::string_view file, const nlohmann::json& node, std::string path, std::vector<std::string>& errors)
        : m_file(file), m_node(node), m_path(std::move(path)), m_errors(errors)
    {
    }

    template <class R> void ReadObject(R& record)
    {
        if (!m_node.is_object())
        {
            Error(m_path, "expected an object");
            return;
        }
        record.Fields(*this);
        ReportUnknownFields();
    }

    static bool Parse(std::string_view file, std::string_view text, nlohmann::json& root,
                      std::vector<std::string>& errors);
    const nlohmann::json* Find(const char* name) const;
    std::string PathOf(const char* name) const;
    void Error(const std::string& path, std::string_view what);
    void ReportUnknownFields();

    std::string_view m_file;
    const nlohmann::json& m_node;
    std::string m_path;
    std::vector<std::string>& m_errors;
    std::vector<std::string> m_seen;
};
} // namespace Game::Data
