#pragma once
// What a conversion gives the current data layer: the records of one of its lists, in its own
// stored form, under that list's name.
#include <nlohmann/json.hpp>

#include <string>

namespace QuenloPackages::Tool::Data
{
class ConvertedList
{
public:
    std::string listName;
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
};
} // namespace QuenloPackages::Tool::Data
