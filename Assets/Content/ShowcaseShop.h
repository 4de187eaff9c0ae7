#pragma once
// For the sandbox: once the scene has started (and the meta registry with it), opens the shop on
// one category, so one screenshot shows that page as a player sees it.
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Platform/Core/Component.h"

#include <cstdint>

class ShowcaseShop final : public Platform::Component
{
public:
    int32_t category = 0;

    void Start() override
    {
        auto* shop = Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Quenlo::Meta::Shop::Shop>();
        if (!shop)
            return;
        shop->Show();
        shop->SetCategory(category);
    }
};
