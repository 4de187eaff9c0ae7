#pragma once
// For the sandbox: once the scene has started (and the meta registry with it), opens the shop on
// one category, gives it coins and makes a few buys with the coin button, and, when asked, presses
// it once more so the purchase roll runs, so one screenshot shows that page as a player sees it.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Assets/Quenlo/Shop/UI/ShopButton.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"

#include <cstdint>

class ShowcaseShop final : public Platform::Component
{
public:
    int32_t category = 0;
    int32_t currencyId = 0;
    double coins = 0;
    /// Buys made at once, on a page that buys in order.
    int buys = 0;
    bool roll = false;

    void Start() override
    {
        using namespace Quenlo::Meta;
        const auto& retailer = Quenlo::Pattern::FabricFacade::Retailer();
        auto* shop = retailer.GetViewModel<Shop::Shop>();
        auto* collectibles = retailer.GetViewModel<Collectibles::CollectibleViewModel>();
        if (!shop || !collectibles)
            return;
        for (auto* opener : GetGameObject().GetComponentsInChildren<Shop::UI::ShopButton>(true))
            if (!opener->isVisibleWithShop)
            {
                opener->ShowShop();
                break;
            }
        shop->SetCategory(category);
        collectibles->Collect(currencyId, coins);
        auto* pay = GetGameObject().GetComponentInChildren<Shop::UI::ButtonPaymentShop>();
        if (!pay)
            return;
        for (int i = 0; i < buys; ++i)
            pay->Purchase();
        if (roll)
            pay->Purchase();
    }
};
