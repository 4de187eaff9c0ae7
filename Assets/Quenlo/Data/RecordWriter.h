#pragma once
// Writes a record's fields (its `Fields(v)` list, the one the reader walks) as a JSON object.
#include <nlohmann/json.hpp>

#include <cmath>
#include <type_traits>
#include <vector>

namespace Quenlo::Data
{
class RecordWriter
{
public:
    template <class R> static nlohmann::ordered_json Write(R& record)
    {
        RecordWriter writer;
        record.Fields(writer);
        return std::move(writer.m_object);
    }

    /// The reader's range arguments are ignored.
    template <class T, class... Range> void Field(const char* name, const T& value, const Range&...)
    {
        if constexpr (std::is_floating_point_v<T>)
            // JSON has no NaN: an unset amount is left out and reads back unset.
            if (!std::isfinite(value))
                return;
        m_object[name] = value;
    }

    /// An array of records, each written by its own field list.
    template <class R> void Records(const char* name, std::vector<R>& records)
    {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (R& record : records)
            array.push_back(Write(record));
        m_object[name] = std::move(array);
    }

private:
    nlohmann::ordered_json m_object = nlohmann::ordered_json::object();
};
} // namespace Quenlo::Data
