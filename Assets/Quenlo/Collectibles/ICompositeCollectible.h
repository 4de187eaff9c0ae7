#pragma once
// A collectible made of others (a pack, a category).
#include "Assets/Quenlo/Collectibles/ICollectible.h"

#include <string>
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

/// The collectibles `ids` name, in that order, each with values[i] (`missing` past the end of
/// `values`). An id that names no collectible is logged with `owner` and skipped.
void MembersByIds(const std::vector<ICollectible*>& collectibles, const std::vector<int32_t>& ids,
                  const std::vector<int32_t>& values, int32_t missing, const std::string& owner,
                  std::vector<ICollectible*>& members, std::vector<int32_t>& memberValues);
} // namespace Quenlo::Meta::Collectibles
