#pragma once
// The current progress record types by their full names, as older lists name their targets, each
// with the data layer's list that keeps it and the copy of an older record into a new one.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Quenlo::Data
{
class RecordTypes
{
public:
    static constexpr const char* CollectibleList = "CollectibleProgress[CollectibleConfig]";
    static constexpr const char* PackList = "CollectibleProgress[PackConfig]";
    static constexpr const char* CategoryList = "CategoryProgress[CategoryConfig]";
    static constexpr const char* ShopList = "ShopProgress[ShopConfig]";
    static constexpr const char* WeightedRandomList =
        "WeightedRandomCollectibleProgress[WeightedRandomCollectibleConfig]";

    class Entry
    {
    public:
        std::string fullName;
        std::string listName;
        /// A new record of this type taking every field of `former` it has a namesake for.
        std::function<nlohmann::ordered_json(const nlohmann::json& former)> MemberwiseClone;
    };

    /// None when no current type has that name.
    static const Entry* Find(std::string_view fullName);
};
} // namespace Quenlo::Data
