#pragma once
// The kinds of list the older meta packages stored, by their record type's full name.
#include "Assets/QuenloPackages/Tool/Data/IDataList.h"

#include <memory>
#include <string_view>

namespace QuenloPackages::Tool::Data
{
class OlderLists
{
public:
    /// An empty list of that record type, or none for a type the older packages never stored.
    static std::unique_ptr<IDataList> Make(std::string_view fullName);
};
} // namespace QuenloPackages::Tool::Data
