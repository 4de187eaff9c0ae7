/*
 * Turns parsed JSON into typed record fields, leaving a field's current value in place whenever
 * the input is absent or unusable. A record's own Fields method drives the work: each Field call
 * notes the name as seen, looks it up in the current JSON object, checks type and range, and
 * assigns only at the end. Failures never stop the read; they are appended to an error list shared
 * with nested readers, so one pass can report several mistakes. The check for unknown names relies
 * on the seen list, so it has to follow the record's Fields call.
 */
#include "Assets/scripts/Tuning/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace Game::Data
{
bool RecordReader::Parse(std::string_view file, std::string_view text, nlohmann::json& root,
                         std::vector<std::string>& errors)
{
    // No exceptions from the parser: a discarded value tells a malformed file.
    root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
    {
        errors.push_back(std::string(file) + ": not valid JSON");
        return false;
    }
    return true;
}

// The pointer refers into the parsed document, so it is valid only while that document lives. An
// explicit JSON null counts as present and then fails the caller's type check.
const nlohmann::json* RecordReader::Find(const char* name) const
{
    if (!m_node.is_object())
        return nullptr;
    auto it = m_node.find(name);
    return it == m_node.end() ? nullptr : &*it;
}

// Nested readers carry their parent's path, so "MaxSpeed" under "FinishMode" is reported as
// "FinishMode.MaxSpeed".
std::string RecordReader::PathOf(const char* name) const
{
    return m_path.empty() ? std::string(name) : m_path + "." + name;
}

// An empty path means the root value itself is at fault, so the line names the file alone.
void RecordReader::Error(const std::string& path, std::string_view what)
{
    std::string line(m_file);
    line += path.empty() ? std::string(": ") : ": field \"" + path + "\" ";
    line += what;
    m_errors.push_back(std::move(line));
}

// The range is checked in double, before narrowing: with the default limits, 1e39 is reported
// instead of becoming an infinite float. After an error or a missing field, the old value makes
// the round trip unchanged.
void RecordReader::Field(const char* name, float& value, float min, float max)
{
    double read = value;
    Field(name, read, min, max);
    value = static_cast<float>(read);
}

void RecordReader::Field(const char* name, bool& value)
{
    // Noted before any check, so a field of the wrong type is not reported a second time as
    // unknown.
    m_seen.emplace_back(name);
    const nlohmann::json* node = Find(name);
    if (!node)
        return;
    if (!node->is_boolean())
    {
        Error(PathOf(name), "must be true or false");
        return;
    }
    value = node->get<bool>();
}

namespace
{
// Numbers written with a fraction or exponent are refused, even 3.0, because the parser stores
// them as floating point.
bool FitsInt32(const nlohmann::json& node)
{
    // A large unsigned number read as signed would wrap into range, so it is tested as unsigned.
    return node.is_number_unsigned()
               ? node.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
               : node.is_number_integer() && node.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                     node.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}
} // namespace

void RecordReader::Field(const char* name, int32_t& value, int32_t min, int32_t max)
{
    m_seen.emplace_back(name);
    const nlohmann::json* node = Find(name);
    if (!node)
        return;
    if (!FitsInt32(*node))
    {
        Error(PathOf(name), "must be a 32-bit integer");
        return;
    }
    const auto read = static_cast<int32_t>(node->get<int64_t>());
    if (read < min || read > max)
    {
        Error(PathOf(name), "is " + std::to_string(read) + ", outside [" + std::to_string(min) + ", " +
                                std::to_string(max) + "]");
        return;
    }
    value = read;
}

void RecordReader::Field(const char* name, std::vector<int32_t>& value)
{
    m_seen.emplace_back(name);
    const nlohmann::json* node = Find(name);
    if (!node)
        return;
    if (!node->is_array())
    {
        Error(PathOf(name), "must be an array of 32-bit integers");
        return;
    }
    // Filled separately so that a bad element halfway through leaves the caller's list untouched.
    std::vector<int32_t> read;
    read.reserve(node->size());
    for (const auto& element : *node)
    {
        if (!FitsInt32(element))
        {
            Error(PathOf(name), "must be an array of 32-bit integers");
            return;
        }
        read.push_back(static_cast<int32_t>(element.get<int64_t>()));
    }
    value = std::move(read);
}

void RecordReader::Field(const char* name, std::vector<double>& value)
{
    m_seen.emplace_back(name);
    const nlohmann::json* node = Find(name);
    if (!node)
        return;
    std::vector<double> read;
    if (node->is_array())
        for (const auto& element : *node)
        {
            if (!element.is_number() || !std::isfinite(element.get<double>()))
                break;
            read.push_back(element.get<double>());
        }
    // The loop stops at the first bad element, so a shorter result reveals it: [1, "a", 3] yields
    // one number against three.
    if (!node->is_array() || read.size() != node->size())
    {
        Error(PathOf(name), "must be an array of finite numbers");
        return;
    }
    value = std::move(read);
}

void RecordReader::Field(const char* name, Platform::Vector3& value)
{
    std::vector<double> read;
    const size_t errorsBefore = m_errors.size();
    Field(name, read);
    // The inner call returns nothing, so a grown error list signals failure. Find separates a
    // missing field, which keeps its default, from an empty array, which must fail the length
    // check below.
    if (m_errors.size() != errorsBefore || !Find(name))
        return;
    if (read.size() != 3)
    {
        Error(PathOf(name), "must be three numbers [x, y, z]");
        return;
    }
    value = Platform::Vector3(static_cast<float>(read[0]), static_cast<float>(read[1]),
                              static_cast<float>(read[2]));
}

namespace
{
// Gives a curve key the Fields method that Records needs. A key without a time gets 0, so two such
// keys collide.
struct KeyRecord
{
    float time = 0.f, value = 0.f, inTangent = 0.f, outTangent = 0.f;
    template <class V> void Fields(V& v)
    {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};
} // namespace

void RecordReader::Field(const char* name, Platform::AnimationCurve& value)
{
    std::vector<KeyRecord> keys;
    const size_t errorsBefore = m_errors.size();
    Records(name, keys);
    if (m_errors.size() != errorsBefore || !Find(name))
        return;
    Platform::AnimationCurve read;
    // AddKey gives a negative index when a key already exists at that time.
    for (const KeyRecord& key : keys)
        if (read.AddKey(Platform::Keyframe(key.time, key.value, key.inTangent, key.outTangent)) < 0)
        {
            Error(PathOf(name), "has two keys at one time");
            return;
        }
    value = std::move(read);
}

void RecordReader::Field(const char* name, double& value, double min, double max)
{
    m_seen.emplace_back(name);
    const nlohmann::json* node = Find(name);
    if (!node)
        return;
    if (!node->is_number())
    {
        Error(PathOf(name), "must be a number");
        return;
    }
    const double read = node->get<double>();
    // NaN compares false with both bounds, so it needs the separate finiteness test.
    if (!std::isfinite(read) || read < min || read > max)
    {
        std::ostringstream range;
        range << "is " << read << ", outside [" << min << ", " << max << "]";
        Error(PathOf(name), range.str());
        return;
    }
    value = read;
}

void RecordReader::Field(const char* name, std::string& value)
{
    m_seen.emplace_back(name);
    const nlohmann::json* node = Find(name);
    if (!node)
        return;
    if (!node->is_string())
    {
        Error(PathOf(name), "must be a string");
        return;
    }
    value = node->get<std::string>();
}

// Covers this object's own names only; each nested reader keeps its own seen list.
void RecordReader::ReportUnknownFields()
{
    for (auto it = m_node.begin(); it != m_node.end(); ++it)
        if (std::find(m_seen.begin(), m_seen.end(), it.key()) == m_seen.end())
            Error(PathOf(it.key().c_str()), "is not a field of this record");
}
} // namespace Game::Data
