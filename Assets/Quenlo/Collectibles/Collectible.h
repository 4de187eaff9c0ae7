/*
 * Uses the shared amount rules unchanged, with the plain config and record types, and adds only
 * read access to the two sorting fields of its config.
 */
#pragma once
// A plain collectible: the currency, a skin.
#include "Assets/Quenlo/Collectibles/AbstractCollectible.h"
#include "Assets/Quenlo/Collectibles/CollectibleConfig.h"
#include "Assets/Quenlo/Collectibles/CollectibleProgress.h"

namespace Quenlo::Meta::Collectibles
{
class Collectible final
    : public AbstractCollectible<CollectibleConfig, CollectibleProgress<CollectibleConfig>>
{
public:
    using AbstractCollectible::AbstractCollectible;

    bool IsSorted() const { return Config().isSorted; }
    double SortNumber() const { return Config().sortNumber; }
};
} // namespace Quenlo::Meta::Collectibles
