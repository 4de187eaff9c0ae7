/*
 * Builds full type names recursively, each argument in its own brackets: S.Pair`2 with arguments
 * S.A and S.B gives S.Pair`2[[S.A],[S.B]].
 */
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

namespace QuenloPackages::Tool::Data
{
std::string TypeInfo::FullName() const
{
    std::string full = nameSpace.empty() ? name : nameSpace + "." + name;
    if (arguments.empty())
        return full;
    full += "[";
    for (size_t i = 0; i < arguments.size(); ++i)
        full += (i ? ",[" : "[") + arguments[i].FullName() + "]";
    return full + "]";
}
} // namespace QuenloPackages::Tool::Data
