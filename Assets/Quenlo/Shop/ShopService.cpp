/*
 * Takes the shop and collectibles models at initialization, gives the shop its categories when
 * initialization completes, then passes it each frame's unscaled time until disposal clears both
 * pointers.
 */
#include "Assets/Quenlo/Shop/ShopService.h"

#include "Platform/Core/Time.h"

namespace Quenlo::Meta::Shop
{
void ShopService::OnInitialize(Pattern::FabricRetailer& retailer)
{
    shop = retailer.GetViewModel<Shop>();
    WaitViewModel(retailer, m_collectibles);
}

void ShopService::OnInitializationComplete()
{
    if (!shop || !m_collectibles)
        return;
    // A category without collectibles is left out of the list the shop receives.
    std::vector<Collectibles::ICategory*> filled;
    for (Collectibles::ICategory* category : m_collectibles->Categories())
        if (!category->Collectibles().empty())
            filled.push_back(category);
    shop->FillTags(filled);
}

void ShopService::Update()
{
    if (shop)
        shop->TickShopDuration(Platform::Time::UnscaledDeltaTime());
}

void ShopService::DisposeManaged()
{
    shop = nullptr;
    m_collectibles = nullptr;
}
} // namespace Quenlo::Meta::Shop
