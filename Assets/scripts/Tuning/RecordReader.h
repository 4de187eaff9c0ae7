#pragma once
// Reads an authored record (Assets/Data/*.json) over its constructor defaults, field by field.
// A record lists its fields once, in a member `template <class V> void Fields(V& v)` calling
// v.Field(name, member[, min[, max]]) and v.Record(name, ownedRecord). A missing field keeps its
// default; a field of the wrong type, out of range or unknown (a typo would otherwise be a silent
// default) is an error naming the file and the field, and the field keeps its default. A table
// that must accept fields it does not know (the cohort table) asks for them to be ignored.
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Math.h"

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
    enum class UnknownFields
    {
        Report,
        Ignore,
    };

    /// Reads `record` from the text of the authored file `file`; returns the errors (none: all good).
    template <class R>
    static std::vector<std::string> Read(std::string_view file, std::string_view text, R& record)
    {
        std::vector<std::string> errors;
        nlohmann::json root;
        if (Parse(file, text, root, errors))
        {
            RecordReader reader(file, root, "", errors, UnknownFields::Report);
            reader.ReadObject(record);
        }
        return errors;
    }

    /// Reads `record` from a node of a document already parsed from `file`; `path` (for example
    /// "AllCohort[2]") prefixes the field names in the errors.
    template <class R>
    static std::vector<std::string> ReadNode(std::string_view file, const nlohmann::json& node,
                                             std::string path, R& record,
                                             UnknownFields unknown = UnknownFields::Report)
    {
        std::vector<std::string> errors;
        RecordReader reader(file, node, std::move(path), errors, unknown);
        reader.ReadObject(record);
        return errors;
    }

    /// Reads a JSON array of records; each element is read over a default-constructed R.
    template <class R>
    static std::vector<std::string> ReadList(std::string_view file, std::string_view text,
                                             std::vector<R>& records)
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
            // Built piece by piece: "[" + std::string&& trips a false -Wrestrict in GCC 12 at -O3.
            std::string path = "[";
            path += std::to_string(i);
            path += ']';
            RecordReader reader(file, root[i], path, errors, UnknownFields::Report);
            reader.ReadObject(record);
            records.push_back(record);
        }
        return errors;
    }

    void Field(const char* name, float& value, float min = -std::numeric_limits<float>::max(),
               float max = std::numeric_limits<float>::max());
    void Field(const char* name, double& value, double min = -std::numeric_limits<double>::max(),
               double max = std::numeric_limits<double>::max());
    void Field(const char* name, bool& value);
    void Field(const char* name, int32_t& value, int32_t min = std::numeric_limits<int32_t>::min(),
               int32_t max = std::numeric_limits<int32_t>::max());
    void Field(const char* name, std::string& value);
    /// An array of 32-bit integers; a bad element rejects the whole field.
    void Field(const char* name, std::vector<int32_t>& value);
    /// An array of finite numbers; a bad element rejects the whole field.
    void Field(const char* name, std::vector<double>& value);
    /// Three finite numbers, [x, y, z].
    void Field(const char* name, Platform::Vector3& value);
    /// Keys {"time", "value", "inTangent", "outTangent"} (tangents may be left out), finite, at
    /// distinct times; a bad key rejects the whole field.
    void Field(const char* name, Platform::AnimationCurve& value);
    /// An array of records; a bad element rejects the whole field.
    template <class R> void Records(const char* name, std::vector<R>& records)
    {
        m_seen.emplace_back(name);
        const nlohmann::json* node = Find(name);
        if (!node)
            return;
        if (!node->is_array())
        {
            Error(PathOf(name), "expected an array");
            return;
        }
        std::vector<R> read(node->size());
        const size_t errorsBefore = m_errors.size();
        for (size_t i = 0; i < node->size(); ++i)
        {
            RecordReader nested(m_file, (*node)[i], PathOf(name) + "[" + std::to_string(i) + "]", m_errors,
                                m_unknown);
            nested.ReadObject(read[i]);
        }
        if (m_errors.size() == errorsBefore)
            records = std::move(read);
    }
    template <class R> void Record(const char* name, R& record)
    {
        m_seen.emplace_back(name);
        const nlohmann::json* node = Find(name);
        if (!node)
            return;
        RecordReader nested(m_file, *node, PathOf(name), m_errors, m_unknown);
        nested.ReadObject(record);
    }

private:
    RecordReader(std::string_view file, const nlohmann::json& node, std::string path,
                 std::vector<std::string>& errors, UnknownFields unknown)
        : m_file(file), m_node(node), m_path(std::move(path)), m_errors(errors), m_unknown(unknown)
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
        if (m_unknown == UnknownFields::Report)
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
    UnknownFields m_unknown;
    std::vector<std::string> m_seen;
};
} // namespace Game::Data
