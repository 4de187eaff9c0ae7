/*
 * Sells one item of the shown page for that page's currency. Once the models are ready it
 * subscribes to page, amount, click and roll events, and each change leads to Refresh, which
 * redraws price, icon and pressable state. A press hands the button to the purchase as payer, and
 * the currency is converted later in OnCollectStart. Price, CanBuy and the payment build their
 * price through PriceOf, so they follow the same growth.
 */
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"

#include <cmath>
#include <cstdio>

namespace Quenlo::Meta::Shop::UI
{
using Collectibles::ICategory;
using Collectibles::ICollectible;

void ButtonPaymentShop::OnInitialization(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, shop);
    WaitViewModel(retailer, collectibleViewModel);
    tradeCenter = retailer.ServiceOf<Trade::TradeCenter>();
}

void ButtonPaymentShop::OnViewModelsReady()
{
    // A repeated call would add each handler again, and one event would then run it twice.
    if (isSubscribed)
        return;
    const Pattern::FabricRetailer& retailer = Pattern::FabricFacade::Retailer();
    m_shopRef = retailer.ViewModelOf<Shop>();
    m_collectiblesRef = retailer.ViewModelOf<Collectibles::CollectibleViewModel>();
    shop->pageChanged.Add(this, &ButtonPaymentShop::OnPageChanged);
    shop->collectStart.Add(this, &ButtonPaymentShop::OnCollectStart);
    collectibleViewModel->collectibleAmountChanged.Add(this, &ButtonPaymentShop::OnAmountChanged);
    if (Platform::Button* button = buttonHandler.Get())
        button->onClick.Add(this, &ButtonPaymentShop::Purchase);
    // A roll starts and ends without the page or the coins changing.
    if (ShopPurchase* running = purchase.Get())
        running->rollChanged.Add(this, &ButtonPaymentShop::Refresh);
    // Must come before the first OnPageChanged: CanBuy requires this flag, so the button would
    // otherwise stay disabled until another event caused a Refresh.
    isSubscribed = true;
    // The event reports only later changes, so the page already shown is applied by hand.
    OnPageChanged(shop->Page());
}

void ButtonPaymentShop::DisposeManaged()
{
    if (isSubscribed)
    {
        if (auto model = m_shopRef.lock())
        {
            model->pageChanged.Remove(this, &ButtonPaymentShop::OnPageChanged);
            model->collectStart.Remove(this, &ButtonPaymentShop::OnCollectStart);
        }
        if (auto model = m_collectiblesRef.lock())
            model->collectibleAmountChanged.Remove(this, &ButtonPaymentShop::OnAmountChanged);
        if (Platform::Button* button = buttonHandler.Get())
            button->onClick.Remove(this, &ButtonPaymentShop::Purchase);
        if (ShopPurchase* running = purchase.Get())
            running->rollChanged.Remove(this, &ButtonPaymentShop::Refresh);
    }
    isSubscribed = false;
    shop = nullptr;
    collectibleViewModel = nullptr;
    currentPage = nullptr;
}

Trade::TradeCenter::PriceFunction ButtonPaymentShop::PriceOf(const ICategory& page) const
{
    // The function holds the page by reference, so it must not be kept beyond the category's
    // lifetime.
    return [&page](double source) { return page.TradeFunction(source); };
}

double ButtonPaymentShop::Price() const
{
    const auto trades = tradeCenter.lock();
    if (!trades || !currentPage)
        return std::nan("");
    return trades->ConversionFor(currentPage->CurrencyId(), currentPage->Id(), 1, PriceOf(*currentPage));
}

bool ButtonPaymentShop::CanBuy() const
{
    const auto trades = tradeCenter.lock();
    return isSubscribed && trades && currentPage &&
           trades->CanAfford(currentPage->CurrencyId(), currentPage->Id(), 1, PriceOf(*currentPage)) &&
           purchase && purchase->HasItemLeft() && !purchase->IsRolling();
}

std::string ButtonPaymentShop::CostText(double price)
{
    if (std::isnan(price))
        return {};
    // The largest finite double has 309 digits before the point, so 400 characters also leave room
    // for a sign and the terminator.
    char whole[400];
    // std::round takes halves away from zero, so a price of 2.5 reads "3".
    std::snprintf(whole, sizeof whole, "%.0f", std::round(price));
    return whole;
}

void ButtonPaymentShop::Refresh()
{
    if (Platform::Text* label = cost.Get())
        label->SetText(CostText(Price()));
    if (Platform::Image* image = icon.Get())
    {
        // The model is used only while a page is set; disposal clears both pointers together.
        const ICollectible* currency =
            currentPage ? collectibleViewModel->FindWithConfigId(currentPage->CurrencyId()) : nullptr;
        image->SetSprite(currency ? currency->Icon() : nullptr);
        // Without a picture the image would draw a plain square over the button.
        image->SetEnabled(image->GetSprite() != nullptr);
    }
    if (Platform::Button* button = buttonHandler.Get())
        button->SetInteractable(CanBuy());
}

void ButtonPaymentShop::OnPageChanged(ICategory* page)
{
    currentPage = page;
    Refresh();
}

void ButtonPaymentShop::OnAmountChanged(ICollectible* /*target*/, double /*delta*/)
{
    Refresh();
}

void ButtonPaymentShop::Purchase()
{
    // The button's state dates from the last Refresh, so the conditions are tested again at the
    // press.
    if (ShopPurchase* running = purchase.Get(); running && CanBuy())
        running->Begin(*this);
}

void ButtonPaymentShop::OnCollectStart(int32_t categoryId)
{
    const ShopPurchase* running = purchase.Get();
    if (!running || !running->IsPayer(*this) || !currentPage)
        return;
    // Amount and price function must stay the same as in CanBuy, which decided that the purchase
    // could start.
    if (const auto trades = tradeCenter.lock())
        trades->Convert(currentPage->CurrencyId(), categoryId, 1, PriceOf(*currentPage));
}
} // namespace Quenlo::Meta::Shop::UI
