#pragma once
// What random and sorted categories share: membership by labels, the item in use, and the buy
// loop (one pick per unit; the fallback when nothing is left).
#include "Assets/Quenlo/Collectibles/AbstractCollectible.h"
#include "Assets/Quenlo/Collectibles/CategoryConfig.h"
#include "Assets/Quenlo/Collectibles/CategoryProgress.h"
#include "Assets/Quenlo/Collectibles/ICategory.h"

namespace Quenlo::Meta::Collectibles
{
class AbstractCategory : public AbstractCollectible<CategoryConfig, CategoryProgress>, public ICategory
{
public:
    /// A label of this value in a category matches every collectible.
    static constexpr int32_t AnyLabel = std::numeric_limits<int32_t>::min();

    using AbstractCollectible::AbstractCollectible;

    const std::vector<ICollectible*>& Collectibles() const override { return m_members; }
    void FillComposites(const std::vector<ICollectible*>& collectibles) override;

    /// Every member is maxed out.
    bool IsMaxedOut() const override;
    /// Each whole unit picks the prepared item (or a new pick), gives 1 of it and counts the unit.
    void CollectDelta(double delta, bool isSoftCollect) override;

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
    ICollectible* Last() const override;

protected:
    /// The next item to give; none when every member is maxed out.
    virtual ICollectible* Pick() = 0;
    virtual const char* CannotCollectMessage() const = 0;

private:
    ICollectible* Prepared();
    void GiveFallback(double units);

    std::vector<ICollectible*> m_members;
    ICollectible* m_fallback = nullptr;
};
} // namespace Quenlo::Meta::Collectibles
