#pragma once
// A pack: each one collected gives its contents (amounts[i] of Collectibles()[i]).
#include "Assets/Quenlo/Collectibles/AbstractCollectible.h"
#include "Assets/Quenlo/Collectibles/CollectibleProgress.h"
#include "Assets/Quenlo/Collectibles/ICompositeCollectible.h"
#include "Assets/Quenlo/Collectibles/PackConfig.h"

namespace Quenlo::Meta::Collectibles
{
class Pack final : public AbstractCollectible<PackConfig, CollectibleProgress<PackConfig>>,
                   public ICompositeCollectible
{
public:
    using AbstractCollectible::AbstractCollectible;

    const std::vector<ICollectible*>& Collectibles() const override { return m_members; }
    /// The amount given of each member, in the order of Collectibles().
    const std::vector<int32_t>& Amounts() const { return m_amounts; }
    void FillComposites(const std::vector<ICollectible*>& collectibles) override;

    void CollectDelta(double delta, bool isSoftCollect) override;

private:
    std::vector<ICollectible*> m_members;
    std::vector<int32_t> m_amounts;
};
} // namespace Quenlo::Meta::Collectibles
