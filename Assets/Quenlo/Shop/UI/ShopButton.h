#pragma once
// Opens and closes the shop, and shows its `root` only on one side of that: with the shop open
// (`isVisibleWithShop`) or closed, and only in cohorts that have the shop. The settings corner
// gives way to the open shop.
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"

#include <memory>

namespace Quenlo::Meta::Shop::UI
{
class ShopButton : public Pattern::View
{
public:
    static constexpr const char* CallerPath = "Assets/Quenlo/Shop/Demo/Scripts/ShopButton";

    // Scene data.
    bool isVisibleWithShop = false;
    Platform::Handle<Platform::GameObject> root;

    void ShowShop();
    void HideShop();

protected:
    void OnInitialization(Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void OnCategoryChanged(Collectibles::ICategory* previous, Collectibles::ICategory* category);

    Shop* shop = nullptr;
    std::weak_ptr<Shop> m_shopRef;
};
} // namespace Quenlo::Meta::Shop::UI
