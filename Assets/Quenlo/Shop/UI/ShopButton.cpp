#include "Assets/Quenlo/Shop/UI/ShopButton.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/SettingsScreen.h"

namespace Quenlo::Meta::Shop::UI
{
void ShopButton::OnInitialization(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, shop);
}

void ShopButton::OnViewModelsReady()
{
    if (!m_shopRef.expired())
        return;
    m_shopRef = Pattern::FabricFacade::Retailer().ViewModelOf<Shop>();
    shop->categoryChanged.Add(this, &ShopButton::OnCategoryChanged);
    // The flag is known from the start: a cohort without the shop never shows its button.
    OnCategoryChanged(nullptr, shop->Category());
}

void ShopButton::DisposeManaged()
{
    if (auto model = m_shopRef.lock())
        model->categoryChanged.Remove(this, &ShopButton::OnCategoryChanged);
    m_shopRef.reset();
    shop = nullptr;
}

void ShopButton::ShowShop()
{
    if (!shop)
        return;
    shop->Show();
    if (SettingsScreen* settings = SettingsScreen::Instance())
        settings->Hide();
}

void ShopButton::HideShop()
{
    if (!shop)
        return;
    shop->Hide();
    if (SettingsScreen* settings = SettingsScreen::Instance())
        settings->Show(CallerPath);
}

void ShopButton::OnCategoryChanged(Collectibles::ICategory* /*previous*/, Collectibles::ICategory* category)
{
    if (Platform::GameObject* shown = root.Get())
        shown->SetActive((category != nullptr) == isVisibleWithShop &&
                         RemoteConfigLoader::ABTestingConfig.shop);
}
} // namespace Quenlo::Meta::Shop::UI
