#pragma once
// Short, readable names of older record types, as the conversion logs them.
#include "Assets/QuenloPackages/Tool/Data/TypeInfo.h"

#include <string>

namespace QuenloPackages::Tool::Data
{
class TypeExtension
{
public:
    /// The short name; for a generic type, the name cut before its "`" (unless the mark comes
    /// first), then "[", the arguments' friendly names joined by ",", and "]".
    static std::string FriendlyName(const TypeInfo& type);
};
} // namespace QuenloPackages::Tool::Data
