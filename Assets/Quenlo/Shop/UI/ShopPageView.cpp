#include "Assets/Quenlo/Shop/UI/ShopPageView.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Quenlo::Meta::Shop::UI
{
using Collectibles::ICategory;
using Collectibles::ICollectible;

namespace
{
const Platform::Color InUseFrame{1.f, 0.84f, 0.2f, 1.f};
const Platform::Color PlainFrame{0.16f, 0.18f, 0.3f, 1.f};
constexpr float LockedAlpha = 0.25f;
} // namespace

void ShopPageView::OnInitialization(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, shop);
    WaitViewModel(retailer, collectibleViewModel);
}

void ShopPageView::OnViewModelsReady()
{
    if (!m_shopRef.expired())
        return;
    const Pattern::FabricRetailer& retailer = Pattern::FabricFacade::Retailer();
    m_shopRef = retailer.ViewModelOf<Shop>();
    m_collectiblesRef = retailer.ViewModelOf<Collectibles::CollectibleViewModel>();
    shop->pageChanged.Add(this, &ShopPageView::OnPageChanged);
    collectibleViewModel->collectibleAmountChanged.Add(this, &ShopPageView::OnAmountChanged);
    OnPageChanged(shop->Page());
}

void ShopPageView::DisposeManaged()
{
    if (auto model = m_shopRef.lock())
        model->pageChanged.Remove(this, &ShopPageView::OnPageChanged);
    if (auto model = m_collectiblesRef.lock())
        model->collectibleAmountChanged.Remove(this, &ShopPageView::OnAmountChanged);
    m_shopRef.reset();
    m_collectiblesRef.reset();
    shop = nullptr;
    collectibleViewModel = nullptr;
    m_page = nullptr;
}

void ShopPageView::OnPageChanged(ICategory* page)
{
    m_page = page;
    if (Platform::Text* label = title.Get())
        label->SetText(page ? page->Name() : std::string());
    Rebuild();
}

void ShopPageView::OnAmountChanged(ICollectible* /*target*/, double /*delta*/)
{
    Refresh();
}

void ShopPageView::Rebuild()
{
    for (const auto& tile : m_tiles)
        if (Platform::GameObject* object = tile.Get())
            object->GetWorld().Destroy(object);
    m_tiles.clear();
    Platform::GameObject* parent = grid.Get();
    if (!parent || !m_page)
        return;
    for (size_t i = 0; i < m_page->Collectibles().size(); ++i)
    {
        Platform::GameObject& tile = Platform::GameObject::Create("Tile", &parent->GetTransform());
        tile.AddComponent<Platform::RectTransform>();
        tile.AddComponent<Platform::Image>();
        auto& button = tile.AddComponent<Platform::Button>();
        button.onClick.Add(Platform::Delegate<>::Entry(&tile, [this, i] { Pick(i); }));
        Platform::GameObject& swatch = Platform::GameObject::Create("Swatch", &tile.GetTransform());
        swatch.AddComponent<Platform::RectTransform>().Stretch({14, 14, 14, 14});
        swatch.AddComponent<Platform::Image>();
        m_tiles.emplace_back(&tile);
    }
    Refresh();
}

void ShopPageView::Refresh()
{
    if (!m_page)
        return;
    const auto& members = m_page->Collectibles();
    for (size_t i = 0; i < m_tiles.size() && i < members.size(); ++i)
    {
        Platform::GameObject* tile = m_tiles[i].Get();
        if (!tile)
            continue;
        const ICollectible& item = *members[i];
        tile->GetComponent<Platform::Image>()->SetColor(
            m_page->CurrentlyUsedCollectible() == &item ? InUseFrame : PlainFrame);
        Platform::Color colour = item.Color();
        colour.a = item.IsMaxedOut() ? 1.f : LockedAlpha;
        tile->GetTransform().GetChild(0)->GetGameObject().GetComponent<Platform::Image>()->SetColor(colour);
    }
}

void ShopPageView::Pick(size_t index)
{
    if (!m_page || index >= m_page->Collectibles().size())
        return;
    ICollectible* item = m_page->Collectibles()[index];
    if (!item->IsMaxedOut())
        return;
    // One skin in use per label: the other pages of the label give theirs up.
    for (ICategory* other : shop->Pages())
        if (other != m_page && other->UsedCollectibleId() != 0)
            other->SelectCollectible(nullptr);
    m_page->SelectCollectible(item);
    shop->selectedCollectibleChanged(item);
    Refresh();
}
} // namespace Quenlo::Meta::Shop::UI
