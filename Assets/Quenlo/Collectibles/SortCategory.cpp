/*
 * Prices and picks for a category that is bought through in order.
 */
#include "Assets/Quenlo/Collectibles/SortCategory.h"

namespace Quenlo::Meta::Collectibles
{
double SortCategory::TradeFunction(double sourcePrice) const
{
    // The rise is linear, not compounded: multiplier 1.5 after 2 buys gives factor 2, so 100
    // becomes 200.
    const float factor = 1.f + (Multiplier() - 1.f) * static_cast<float>(Amount());
    return static_cast<double>(factor * static_cast<float>(sourcePrice));
}

ICollectible* SortCategory::NextPick() const
{
    for (ICollectible* member : Collectibles())
        if (!member->IsMaxedOut())
            return member;
    return nullptr;
}
} // namespace Quenlo::Meta::Collectibles
