#pragma once
// The page of the shop shown: its name, the words of its buy, and one tile per item: the item's
// icon (its colour when it has none), dimmed under a lock while not owned, framed while in use,
// lit while the purchase roll passes over it. A bought item's tile pops and flashes, with a
// vibration, and plays the collect effect from the tile. Tapping an owned item puts it in use
// for its label.
#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <vector>

namespace Quenlo::Meta::Shop::UI
{
class ShopPageView : public Pattern::View
{
public:
    /// Seconds of a bought tile's pop and flash.
    static constexpr float PopDuration = 0.45f;

    // Scene data.
    Platform::Handle<Platform::GameObject> grid;
    Platform::Handle<Platform::Text> title;
    /// The page's words for its buy; may be unset.
    Platform::Handle<Platform::Text> purchasable;
    /// The tile's frame and the lock over an item not owned; either may be none.
    std::shared_ptr<Platform::Sprite> tileSprite;
    std::shared_ptr<Platform::Sprite> lockSprite;

    /// One per item of the page, in the page's order.
    const std::vector<Platform::Handle<Platform::GameObject>>& Tiles() const { return m_tiles; }
    /// Puts item `index` of the page in use; a locked item or an index out of range does nothing.
    void Pick(size_t index);
    /// Lights the tile of item `index` for the purchase roll; -1 lights none.
    void Light(int index);
    int Lit() const { return m_lit; }
    /// The tile popping after a buy; -1 when none is.
    int Popping() const { return m_popping; }

    void Update() override;

protected:
    void OnInitialization(Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void OnPageChanged(Collectibles::ICategory* page);
    void OnAmountChanged(Collectibles::ICollectible* target, double delta);
    void OnCollectFinished(Collectibles::ICollectible* collectible);
    void Rebuild();
    void Refresh();

    Shop* shop = nullptr;
    Collectibles::CollectibleViewModel* collectibleViewModel = nullptr;
    std::weak_ptr<Shop> m_shopRef;
    std::weak_ptr<Collectibles::CollectibleViewModel> m_collectiblesRef;
    std::weak_ptr<Collectibles::CollectibleFxService> service;
    Collectibles::ICategory* m_page = nullptr;
    std::vector<Platform::Handle<Platform::GameObject>> m_tiles;
    int m_lit = -1;
    int m_popping = -1;
    float m_popElapsed = 0.f;
};
} // namespace Quenlo::Meta::Shop::UI
