#pragma once
// A part of the shop screen that needs only the shop: it waits for it, is told once when it is
// ready, and once when the part goes, with the shop when it still exists, to undo what it joined.
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"

#include <memory>

namespace Quenlo::Meta::Shop::UI
{
class ShopView : public Pattern::View
{
protected:
    /// `shop` is set and ready.
    virtual void OnShopReady() = 0;
    /// The part goes; `model` is the shop, none when it went first.
    virtual void OnShopGone(Shop* model) = 0;

    void OnInitialization(Pattern::FabricRetailer& retailer) final;
    void OnViewModelsReady() final;
    void DisposeManaged() final;

    Shop* shop = nullptr;

private:
    std::weak_ptr<Shop> m_shopRef;
};
} // namespace Quenlo::Meta::Shop::UI
