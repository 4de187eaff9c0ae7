#pragma once
// The readable name of a type, without its namespaces ("Master" for ::Master or a::b::Master).
#include <string>
#include <typeinfo>

namespace Platform
{
std::string ReadableTypeName(const std::type_info& type);

template <class T> std::string TypeName()
{
    return ReadableTypeName(typeid(T));
}
} // namespace Platform
