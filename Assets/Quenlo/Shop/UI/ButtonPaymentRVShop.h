#pragma once
// The shop's buy-for-a-video button: a watched video starts a purchase of one item on the shop
// screen, paid at the page's base price in its currency (no growth with the items bought). It
// takes taps exactly while a video is ready; a watched video buys only what that purchase can pay
// for, and a video closed early or failed buys nothing. Only the button that started the purchase
// pays, as with the coin button.
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ShopPurchase.h"
#include "Assets/Quenlo/Trade/TradeCenter.h"
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string_view>

namespace Quenlo::Meta::Shop::UI
{
class ButtonPaymentRVShop : public Visual::UI::Button::ButtonRV
{
public:
    // Scene data.
    Platform::Handle<ShopPurchase> purchase;
    /// Shows the base price; may be unset.
    Platform::Handle<Platform::Text> cost;

    /// The base price of one item of the page shown; NaN without a shop or a trade for it.
    double Price() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnRewardedVideoLoadComplete(bool _isLoaded) override;
    void OnRewardedVideoCompleted(bool completed) override;
    std::string_view Placement() const override { return "Quenlo.Meta.Shop.UI.ButtonPaymentRVShop"; }

private:
    void OnCollectStart(int32_t categoryId);
    void SetInteractable(bool interactable);

    std::weak_ptr<Shop> m_shop;
    std::weak_ptr<Trade::TradeCenter> m_trades;
};
} // namespace Quenlo::Meta::Shop::UI
