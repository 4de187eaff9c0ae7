/*
 * Keeps a raw shop pointer for the derived views and a weak reference beside it, which tells at
 * disposal whether the shop still exists.
 */
#include "Assets/Quenlo/Shop/UI/ShopView.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"

namespace Quenlo::Meta::Shop::UI
{
void ShopView::OnInitialization(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, shop);
}

void ShopView::OnViewModelsReady()
{
    if (!m_shopRef.expired())
        return;
    m_shopRef = Pattern::FabricFacade::Retailer().ViewModelOf<Shop>();
    OnShopReady();
}

void ShopView::DisposeManaged()
{
    // The lock keeps the shop alive throughout OnShopGone. Overrides should use the argument,
    // since `shop` may dangle when it is null.
    const std::shared_ptr<Shop> model = m_shopRef.lock();
    OnShopGone(model.get());
    m_shopRef.reset();
    shop = nullptr;
}
} // namespace Quenlo::Meta::Shop::UI
