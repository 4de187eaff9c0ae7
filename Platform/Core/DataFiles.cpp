/*
 * Keeps one process-wide map from path to text view, filled by registration and read by lookups.
 * It stores views, so registered contents must outlive their use. Registering a path again
 * replaces its contents, and Paths lists in sorted order.
 */
#include "Platform/Core/DataFiles.h"

#include <map>

namespace Platform
{
namespace
{
std::map<std::string, std::string_view, std::less<>>& Registry()
{
    static std::map<std::string, std::string_view, std::less<>> registry;
    return registry;
}
} // namespace

void DataFiles::Register(std::string path, std::string_view contents)
{
    Registry()[std::move(path)] = contents;
}

std::optional<std::string_view> DataFiles::Find(std::string_view path)
{
    auto it = Registry().find(path);
    if (it == Registry().end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> DataFiles::Paths()
{
    std::vector<std::string> paths;
    for (const auto& [path, contents] : Registry())
        paths.push_back(path);
    return paths;
}
} // namespace Platform
