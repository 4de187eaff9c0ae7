#pragma once
// Authored data files built into the program (the game's Assets/Data/*.json), found by their
// path relative to the game's Assets folder, e.g. "Data/CohortConfigData.json".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class DataFiles
{
public:
    static void Register(std::string path, std::string_view contents);
    /// The file's contents; none when no such file was built in.
    static std::optional<std::string_view> Find(std::string_view path);
    static std::vector<std::string> Paths();
};
} // namespace Platform
