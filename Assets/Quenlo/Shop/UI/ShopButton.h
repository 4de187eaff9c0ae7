#pragma once
// Opens and closes the shop, and shows its `root` only on one side of that: with the shop open
// (`isVisibleWithShop`) or closed, and only in cohorts that have the shop. The settings corner
// gives way to the open shop.
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ShopView.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"

namespace Quenlo::Meta::Shop::UI
{
class ShopButton : public ShopView
{
public:
    static constexpr const char* CallerPath = "Assets/Quenlo/Shop/Demo/Scripts/ShopButton";

    // Scene data.
    bool isVisibleWithShop = false;
    Platform::Handle<Platform::GameObject> root;

    void ShowShop();
    void HideShop();

protected:
    void OnShopReady() override;
    void OnShopGone(Shop* model) override;

private:
    void OnCategoryChanged(Collectibles::ICategory* previous, Collectibles::ICategory* category);
};
} // namespace Quenlo::Meta::Shop::UI
