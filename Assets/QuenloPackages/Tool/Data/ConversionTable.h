#pragma once
// Which current record type each older list of progress records becomes.
#include <optional>
#include <string>
#include <string_view>

namespace QuenloPackages::Tool::Data
{
class ConversionTable
{
public:
    /// The current record type's full name for an older list's record type, or none.
    static std::optional<std::string> TargetOf(std::string_view olderFullName);
};
} // namespace QuenloPackages::Tool::Data
