#pragma once
// What random and sorted categories share: membership by labels and the item in use.
#include "Assets/Quenlo/Collectibles/CategoryConfig.h"
#include "Assets/Quenlo/Collectibles/CategoryProgress.h"
#include "Assets/Quenlo/Collectibles/ICategory.h"
#include "Assets/Quenlo/Collectibles/PickingCollectible.h"

namespace Quenlo::Meta::Collectibles
{
class AbstractCategory : public PickingCollectible<CategoryConfig, CategoryProgress>, public ICategory
{
public:
    /// A label of this value in a category matches every collectible.
    static constexpr int32_t AnyLabel = std::numeric_limits<int32_t>::min();

    using PickingCollectible::PickingCollectible;

    void FillComposites(const std::vector<ICollectible*>& collectibles) override;

    /// Every member is maxed out.
    bool IsMaxedOut() const override;

    int32_t MainTag() const override;
    int32_t SecondaryTag() const override;
    float Row() const override { return Config().row; }
    float Column() const override { return Config().column; }
    const std::string& PurchasableText() const override { return Config().purchasableText; }
    float Multiplier() const override { return Config().multiplier; }
    int32_t CurrencyId() const override { return Config().currencyId; }
    CategoryCollectMode CollectMode() const override { return Config().collectMode; }

    void SelectCollectible(const ICollectible* collectible) override;
    int32_t UsedCollectibleId() const override { return Progress().usedCollectibleId; }
    ICollectible* CurrentlyUsedCollectible() const override;
};
} // namespace Quenlo::Meta::Collectibles
