#pragma once
// A category whose buy gives its members in list order, each buy dearer by `multiplier`.
#include "Assets/Quenlo/Collectibles/AbstractCategory.h"

namespace Quenlo::Meta::Collectibles
{
class SortCategory final : public AbstractCategory
{
public:
    using AbstractCategory::AbstractCategory;

    /// (1 + (multiplier − 1) × units bought) × sourcePrice, in single precision.
    double TradeFunction(double sourcePrice) const override;

    /// The first member, in list order, that is not maxed out.
    ICollectible* NextPick() const;

protected:
    ICollectible* Pick() override { return NextPick(); }
    const char* CannotCollectMessage() const override { return "Can't collect in SortCollectible"; }
};
} // namespace Quenlo::Meta::Collectibles
