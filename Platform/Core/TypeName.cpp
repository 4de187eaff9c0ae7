/*
 * Turns a compiler's type name into a short readable one, falling back to the raw name when
 * demangling fails.
 */
#include "Platform/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Platform
{
std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but not the ones inside template arguments.
    const size_t angle = name.find('<');
    // Searching backwards from '<' turns a::Box<b::Item> into Box<b::Item>; without a '<' the
    // whole name is searched.
    const size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}
} // namespace Platform
