#pragma once
// A random pick among its members by weight: the override first, then weights[i] for the i-th
// member, skipping those that cannot be given; its fallback when none can.
#include "Assets/Quenlo/Collectibles/PickingCollectible.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectibleProgress.h"

namespace Quenlo::Meta::Collectibles
{
class WeightedRandomCollectible final
    : public PickingCollectible<WeightedRandomCollectibleConfig, WeightedRandomCollectibleProgress>
{
public:
    using PickingCollectible::PickingCollectible;

    /// Members by collectiblesIds, in that order, each with its weight; the fallback by fallbackId.
    void FillComposites(const std::vector<ICollectible*>& collectibles) override;
    /// The weight of each member, in the order of Collectibles().
    const std::vector<int32_t>& Weights() const { return m_weights; }

    /// Before any pick, the override member when it can be given; otherwise a member drawn with
    /// chance weight / total weight among those that can be given: not maxed out and, with
    /// excludePickedElements, not already owned. None when no weight is left.
    ICollectible* RandomPick() const;

protected:
    ICollectible* Pick() override;
    const char* CannotCollectMessage() const override { return "Can't collect in RandomCollectible"; }
    void Given() override;

private:
    bool CanGive(const ICollectible& member) const;

    std::vector<int32_t> m_weights;
};
} // namespace Quenlo::Meta::Collectibles
