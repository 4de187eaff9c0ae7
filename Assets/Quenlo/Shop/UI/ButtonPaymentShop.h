#pragma once
// The shop's buy-for-coins button: shows the price of the next buy in the page shown, is
// pressable only when the coins cover it, something is left to buy and no roll is running, and a
// press starts a
// purchase of one item on the shop screen. Every payment button hears the start of the buy; only
// the one that started the purchase pays.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ShopPurchase.h"
#include "Assets/Quenlo/Trade/TradeCenter.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>

namespace Quenlo::Meta::Shop::UI
{
class ButtonPaymentShop : public Pattern::View
{
public:
    // Scene data.
    Platform::Handle<Platform::Button> buttonHandler;
    Platform::Handle<Platform::Text> cost;
    Platform::Handle<Platform::Image> icon;
    Platform::Handle<ShopPurchase> purchase;

    /// The price of the next buy of the page shown, in its currency; NaN when it has none.
    double Price() const;
    /// The coins cover the price, some page has an item left and no roll is running (as its
    /// purchase tells).
    bool CanBuy() const;
    /// The price rounded to a whole number; empty without one.
    static std::string CostText(double price);

    /// The press: starts a purchase when the button can buy.
    void Purchase();

protected:
    void OnInitialization(Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void Refresh();
    void OnPageChanged(Collectibles::ICategory* page);
    void OnAmountChanged(Collectibles::ICollectible* target, double delta);
    void OnCollectStart(int32_t categoryId);
    Trade::TradeCenter::PriceFunction PriceOf(const Collectibles::ICategory& page) const;

    Shop* shop = nullptr;
    Collectibles::CollectibleViewModel* collectibleViewModel = nullptr;
    std::weak_ptr<Trade::TradeCenter> tradeCenter;
    /// Kept to leave their events when the view goes, whichever goes first.
    std::weak_ptr<Shop> m_shopRef;
    std::weak_ptr<Collectibles::CollectibleViewModel> m_collectiblesRef;
    Collectibles::ICategory* currentPage = nullptr;
    bool isSubscribed = false;
};
} // namespace Quenlo::Meta::Shop::UI
