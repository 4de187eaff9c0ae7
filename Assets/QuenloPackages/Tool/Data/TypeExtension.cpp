/*
 * Builds short type names by recursing through the type arguments, so Pair`2 with arguments A and
 * B becomes Pair[A,B], while a type without arguments keeps its name unchanged.
 */
#include "Assets/QuenloPackages/Tool/Data/TypeExtension.h"

namespace QuenloPackages::Tool::Data
{
std::string TypeExtension::FriendlyName(const TypeInfo& type)
{
    if (type.arguments.empty())
        return type.name;
    const size_t mark = type.name.find('`');
    std::string friendly = mark != std::string::npos && mark > 0 ? type.name.substr(0, mark) : type.name;
    friendly += "[";
    for (size_t i = 0; i < type.arguments.size(); ++i)
        friendly += (i ? "," : "") + FriendlyName(type.arguments[i]);
    return friendly + "]";
}
} // namespace QuenloPackages::Tool::Data
