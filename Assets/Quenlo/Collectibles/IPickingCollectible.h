#pragma once
// A composite whose collect gives picked members (a category, a weighted random pick), or its
// fallback when nothing is left to pick.
#include "Assets/Quenlo/Collectibles/ICompositeCollectible.h"

namespace Quenlo::Meta::Collectibles
{
class IPickingCollectible : public virtual ICompositeCollectible
{
public:
    /// Raised with the collectible and the units that found nothing to give, when it has no
    /// fallback.
    CollectEvent fallbackMissing;

    /// The item the last collect gave; none before any.
    virtual ICollectible* Last() const = 0;
};
} // namespace Quenlo::Meta::Collectibles
