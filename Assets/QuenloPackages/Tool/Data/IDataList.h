#pragma once
// A stored list of the older meta packages, whatever its record type.
#include "Assets/QuenloPackages/Tool/Data/ConvertedList.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace QuenloPackages::Tool::Data
{
class IDataList
{
public:
    virtual ~IDataList() = default;
    virtual size_t Count() const = 0;
    /// The records in their stored form.
    virtual nlohmann::ordered_json Data() const = 0;
    /// Replaces the records by a stored array; false (with `error`) when it is garbled.
    virtual bool SetData(const nlohmann::json& array, std::string& error) = 0;
    /// The list as the current data layer keeps it, or none.
    virtual std::optional<ConvertedList> Convert() const = 0;
};
} // namespace QuenloPackages::Tool::Data
