#pragma once
// A category whose buy gives a random member not yet maxed out, at prices from a fixed table.
#include "Assets/Quenlo/Collectibles/AbstractCategory.h"

namespace Quenlo::Meta::Collectibles
{
class RandomCategory final : public AbstractCategory
{
public:
    using AbstractCategory::AbstractCategory;

    /// 150, 250, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000 by units bought (the last from
    /// then on), whatever the source price.
    double TradeFunction(double sourcePrice) const override;

    /// A uniformly random member among those not maxed out; none if all are.
    ICollectible* RandomPick() const;

protected:
    ICollectible* Pick() override { return RandomPick(); }
    const char* CannotCollectMessage() const override { return "Can't collect in RandomCollectible"; }
};
} // namespace Quenlo::Meta::Collectibles
