/*
 * Links a button to the shop's open state. ShowShop and HideShop change the shop and swap the
 * settings screen the other way, while the visibility of the root follows only from
 * categoryChanged, through OnCategoryChanged.
 */
#include "Assets/Quenlo/Shop/UI/ShopButton.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/SettingsScreen.h"

namespace Quenlo::Meta::Shop::UI
{
void ShopButton::OnShopReady()
{
    shop->categoryChanged.Add(this, &ShopButton::OnCategoryChanged);
    // The flag is known from the start: a cohort without the shop never shows its button.
    OnCategoryChanged(nullptr, shop->Category());
}

void ShopButton::OnShopGone(Shop* model)
{
    if (model)
        model->categoryChanged.Remove(this, &ShopButton::OnCategoryChanged);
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
    // A set category counts as an open shop. With isVisibleWithShop false, a null category gives
    // false == false, so the root shows; once a category is set it hides.
    if (Platform::GameObject* shown = root.Get())
        shown->SetActive((category != nullptr) == isVisibleWithShop &&
                         RemoteConfigLoader::ABTestingConfig.shop);
}
} // namespace Quenlo::Meta::Shop::UI
