/*
 * Joins a rewarded video to a shop purchase. A video watched to its end is counted in the shop and
 * starts the purchase with this button as payer; the charge comes later, when the shop's collect
 * event reaches OnCollectStart. The shop and the trade centre are held weakly and locked at each
 * use, so a missing one gives a NaN price and no charge.
 */
#include "Assets/Quenlo/Shop/UI/ButtonPaymentRVShop.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Platform/Sdk/SdkLocator.h"

#include <cmath>

namespace Quenlo::Meta::Shop::UI
{
void ButtonPaymentRVShop::Start()
{
    ButtonRV::Start();
    const Pattern::FabricRetailer& retailer = Pattern::FabricFacade::Retailer();
    m_shop = retailer.ViewModelOf<Shop>();
    m_trades = retailer.ServiceOf<Trade::TradeCenter>();
    if (auto shop = m_shop.lock())
        shop->collectStart.Add(this, &ButtonPaymentRVShop::OnCollectStart);
    // Sets the first state; from then on the load callback keeps it up to date.
    SetInteractable(Platform::Sdk::SdkLocator::Publisher().IsRewardedVideoAvailable());
}

void ButtonPaymentRVShop::OnDestroy()
{
    if (auto shop = m_shop.lock())
        shop->collectStart.Remove(this, &ButtonPaymentRVShop::OnCollectStart);
    ButtonRV::OnDestroy();
}

double ButtonPaymentRVShop::Price() const
{
    const auto shop = m_shop.lock();
    const auto trades = m_trades.lock();
    const Collectibles::ICategory* page = shop ? shop->Page() : nullptr;
    if (!page || !trades)
        return std::nan("");
    // No price function is passed, here or in OnCollectStart, so the label and the charge rest on
    // the same authored rate.
    return trades->ConversionFor(page->CurrencyId(), page->Id(), 1);
}

void ButtonPaymentRVShop::Update()
{
    // The page and the price change under it: the label follows them every frame.
    if (Platform::Text* label = cost.Get())
        label->SetText(ButtonPaymentShop::CostText(Price()));
}

void ButtonPaymentRVShop::OnRewardedVideoLoadComplete(bool _isLoaded)
{
    ButtonRV::OnRewardedVideoLoadComplete(_isLoaded);
    SetInteractable(_isLoaded);
}

void ButtonPaymentRVShop::SetInteractable(bool interactable)
{
    if (Platform::Button* engineButton = button.Get())
        engineButton->SetInteractable(interactable);
}

void ButtonPaymentRVShop::OnRewardedVideoCompleted(bool completed)
{
    ButtonRV::OnRewardedVideoCompleted(completed);
    if (!completed || !isInitialized)
        return;
    // The video counts as watched even when Begin then refuses, because a purchase is already
    // running or nothing is left.
    if (auto shop = m_shop.lock())
        shop->IncreaseRvWatchedCount();
    if (ShopPurchase* running = purchase.Get())
        running->Begin(*this);
}

void ButtonPaymentRVShop::OnCollectStart(int32_t categoryId)
{
    const ShopPurchase* running = purchase.Get();
    const auto shop = m_shop.lock();
    const auto trades = m_trades.lock();
    if (!running || !running->IsPayer(*this) || !shop || !shop->Page() || !trades)
        return;
    // The currency is that of the page shown, while the goods are the category named by the event.
    trades->Convert(shop->Page()->CurrencyId(), categoryId, 1);
}
} // namespace Quenlo::Meta::Shop::UI
