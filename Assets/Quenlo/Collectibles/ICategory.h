#pragma once
// A shop category: its members are the collectibles that carry all of its labels; buying in it
// picks one of them (at random or in order) and counts the unit bought.
#include "Assets/Quenlo/Collectibles/CategoryCollectMode.h"
#include "Assets/Quenlo/Collectibles/IPickingCollectible.h"

#include <string>

namespace Quenlo::Meta::Collectibles
{
class ICategory : public virtual IPickingCollectible
{
public:
    /// First and second label; 0 when it has none.
    virtual int32_t MainTag() const = 0;
    virtual int32_t SecondaryTag() const = 0;
    virtual float Row() const = 0;
    virtual float Column() const = 0;
    virtual const std::string& PurchasableText() const = 0;
    virtual float Multiplier() const = 0;
    virtual int32_t CurrencyId() const = 0;
    virtual CategoryCollectMode CollectMode() const = 0;

    /// The price of the next buy, from the price of one unit in the currency.
    virtual double TradeFunction(double sourcePrice) const = 0;

    /// The item in use (the selected skin); none clears it.
    virtual void SelectCollectible(const ICollectible* collectible) = 0;
    virtual int32_t UsedCollectibleId() const = 0;
    virtual ICollectible* CurrentlyUsedCollectible() const = 0;
};
} // namespace Quenlo::Meta::Collectibles
