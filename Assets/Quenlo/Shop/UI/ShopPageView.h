#pragma once
// The page of the shop shown: its name and one tile per item, the item's colour, dimmed while
// locked and framed while in use. Tapping an owned item puts it in use for its label.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <vector>

namespace Quenlo::Meta::Shop::UI
{
class ShopPageView : public Pattern::View
{
public:
    // Scene data.
    Platform::Handle<Platform::GameObject> grid;
    Platform::Handle<Platform::Text> title;

    /// One per item of the page, in the page's order.
    const std::vector<Platform::Handle<Platform::GameObject>>& Tiles() const { return m_tiles; }
    /// Puts item `index` of the page in use; a locked item or an index out of range does nothing.
    void Pick(size_t index);

protected:
    void OnInitialization(Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void OnPageChanged(Collectibles::ICategory* page);
    void OnAmountChanged(Collectibles::ICollectible* target, double delta);
    void Rebuild();
    void Refresh();

    Shop* shop = nullptr;
    Collectibles::CollectibleViewModel* collectibleViewModel = nullptr;
    std::weak_ptr<Shop> m_shopRef;
    std::weak_ptr<Collectibles::CollectibleViewModel> m_collectiblesRef;
    Collectibles::ICategory* m_page = nullptr;
    std::vector<Platform::Handle<Platform::GameObject>> m_tiles;
};
} // namespace Quenlo::Meta::Shop::UI
