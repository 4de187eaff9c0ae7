/*
 * Finds the current type name for an older one by exact, case-sensitive comparison with a fixed
 * table. A generic name includes its argument in double brackets, so each record and config pair
 * needs a row of its own.
 */
#include "Assets/QuenloPackages/Tool/Data/ConversionTable.h"

#include <array>
#include <utility>

namespace QuenloPackages::Tool::Data
{
std::optional<std::string> ConversionTable::TargetOf(std::string_view olderFullName)
{
    // Adjacent literals join into one name, so the breaks inside them change nothing. The size
    // must follow the number of rows: an eighth row would not compile, and a missing one would
    // leave an empty pair that matches an empty name.
    static const std::array<std::pair<std::string_view, std::string_view>, 7> table = {{
        {"QuenloPackages.Meta.DailyReward.DailyRewardProgress",
         "Quenlo.Meta.DailyReward.DailyRewardProgress"},
        {"QuenloPackages.Tool.Collectible.CategoryProgress", "Quenlo.Meta.Collectibles.CategoryProgress"},
        {"QuenloPackages.Meta.Shop.ShopProgress", "Quenlo.Meta.Shop.ShopProgress"},
        {"QuenloPackages.Meta.RVModule.RVModuleProgress", "Quenlo.Meta.RVModules.RVModuleProgress"},
        {"QuenloPackages.Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible."
         "CollectibleConfig]]",
         "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles.CollectibleConfig]]"},
        {"QuenloPackages.Tool.Collectible.CollectibleProgress`1[[QuenloPackages.Tool.Collectible.PackConfig]"
         "]",
         "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles.PackConfig]]"},
        {"QuenloPackages.Tool.Collectible.WeightedRandomCollectibleProgress`1[[QuenloPackages.Tool."
         "Collectible."
         "WeightedRandomCollectibleConfig]]",
         "Quenlo.Meta.Collectibles.CollectibleProgress`1[[Quenlo.Meta.Collectibles."
         "WeightedRandomCollectibleConfig]]"},
    }};
    for (const auto& [older, current] : table)
        if (older == olderFullName)
            return std::string(current);
    // An unlisted name gives none, not an empty string.
    return std::nullopt;
}
} // namespace QuenloPackages::Tool::Data
