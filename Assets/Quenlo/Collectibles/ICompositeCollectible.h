#pragma once
// A collectible made of others (a pack, a category).
#include "Assets/Quenlo/Collectibles/ICollectible.h"

#include <vector>

namespace Quenlo::Meta::Collectibles
{
class ICompositeCollectible : public virtual ICollectible
{
public:
    /// Its members; not valid after the view model that owns them is disposed.
    virtual const std::vector<ICollectible*>& Collectibles() const = 0;
    /// Takes its members from every collectible of the model.
    virtual void FillComposites(const std::vector<ICollectible*>& collectibles) = 0;
};
} // namespace Quenlo::Meta::Collectibles
