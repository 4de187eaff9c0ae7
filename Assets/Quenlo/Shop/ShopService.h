#pragma once
// Fills the shop with the categories once the collectibles are ready, and counts the seconds
// the shop stays open while the game has focus.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/Service.h"
#include "Assets/Quenlo/Shop/Shop.h"

namespace Quenlo::Meta::Shop
{
class ShopService final : public Pattern::Service
{
public:
    /// None when no shop is registered.
    Shop* shop = nullptr;

    void Update() override;

protected:
    void OnInitialize(Pattern::FabricRetailer& retailer) override;
    void OnInitializationComplete() override;
    void DisposeManaged() override;
    void DisposeUnmanaged() override {}

private:
    Collectibles::CollectibleViewModel* m_collectibles = nullptr;
};
} // namespace Quenlo::Meta::Shop
