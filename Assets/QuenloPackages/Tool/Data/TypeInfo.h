#pragma once
// The name of an older record type as the older lists spell it: its namespace, its name (with
// the "`N" mark of a generic type) and its type arguments.
#include <string>
#include <vector>

namespace QuenloPackages::Tool::Data
{
class TypeInfo
{
public:
    std::string nameSpace;
    std::string name;
    std::vector<TypeInfo> arguments;

    /// "Space.Name" or, for a generic type, "Space.Name`1[[Space.Argument]]".
    std::string FullName() const;
};
} // namespace QuenloPackages::Tool::Data
