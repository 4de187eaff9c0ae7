/*
 * Keeps a process-wide table from path to file contents, filled by Register and read by Find and
 * Paths, which lists paths in sorted order.
 */
#include "Platform/Core/DataFiles.h"

#include <map>

namespace Platform
{
namespace
{
// Built on first use, so Register also works during static initialisation.
std::map<std::string, std::string_view, std::less<>>& Files()
{
    static std::map<std::string, std::string_view, std::less<>> registry;
    return registry;
}
} // namespace

void DataFiles::Register(std::string path, std::string_view contents)
{
    // Only the view is stored, so the bytes must outlive the table; a repeated path replaces the
    // earlier entry.
    Files()[std::move(path)] = contents;
}

std::optional<std::string_view> DataFiles::Find(std::string_view path)
{
    auto it = Files().find(path);
    if (it == Files().end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> DataFiles::Paths()
{
    std::vector<std::string> paths;
    for (const auto& [path, contents] : Files())
        paths.push_back(path);
    return paths;
}
} // namespace Platform
