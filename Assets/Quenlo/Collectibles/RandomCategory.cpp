/*
 * Prices a buy by the units already bought and picks a random member that can still take more.
 */
#include "Assets/Quenlo/Collectibles/RandomCategory.h"

#include "Platform/Core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quenlo::Meta::Collectibles
{
double RandomCategory::TradeFunction(double /*sourcePrice*/) const
{
    static constexpr std::array<double, 10> Prices = {150,  250,  500,  1000, 1500,
                                                      2000, 2500, 3000, 3500, 4000};
    // Clamping at both ends keeps the index within the table: 2 bought costs 500, and 12 bought
    // uses index 9, so 4000.
    const double bought = std::floor(std::max(0.0, Amount()));
    return Prices[static_cast<size_t>(std::min(9.0, bought))];
}

ICollectible* RandomCategory::RandomPick() const
{
    std::vector<ICollectible*> open;
    for (ICollectible* member : Collectibles())
        if (!member->IsMaxedOut())
            open.push_back(member);
    // With no open member there is no index to draw, so the empty case returns first.
    if (open.empty())
        return nullptr;
    return open[static_cast<size_t>(Platform::Random::Range(0, static_cast<int32_t>(open.size())))];
}
} // namespace Quenlo::Meta::Collectibles
