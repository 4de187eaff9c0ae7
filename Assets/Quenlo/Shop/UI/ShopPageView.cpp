/*
 * Builds one tile per item of the page shown and repaints them from the current state. A page
 * change goes through OnPageChanged to Rebuild, which makes the tile objects; amount changes,
 * taps, the roll's light and the pop only call Refresh, which recolours and rescales the tiles
 * already there. The lit and popping marks and the tile list all use the item's position in the
 * page, so they hold for one page only. Events are joined once the models are ready and left
 * through weak references.
 */
#include "Assets/Quenlo/Shop/UI/ShopPageView.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quenlo::Meta::Shop::UI
{
using Collectibles::ICategory;
using Collectibles::ICollectible;

namespace
{
const Platform::Color InUseFrame{1.f, 0.80f, 0.16f, 1.f};
const Platform::Color PlainFrame{0.20f, 0.23f, 0.38f, 1.f};
const Platform::Color LitFrame{1.f, 1.f, 1.f, 1.f};
const Platform::Color PlateColor{0.15f, 0.17f, 0.30f, 1.f};
constexpr float FrameWidth = 12.f;
constexpr float LockedAlpha = 0.3f;
constexpr float LitScale = 1.08f;
constexpr float PopScale = 0.22f;
// The tile's children, in the order Rebuild makes them (the plate first).
constexpr size_t Swatch = 1, Lock = 2, Flash = 3;

// Dereferences without a null check, so it is only for tiles made by Rebuild, and only for
// children that carry an image.
Platform::Image& ImageOf(Platform::GameObject& tile, size_t child)
{
    return *tile.GetTransform().GetChild(child)->GetGameObject().GetComponent<Platform::Image>();
}

Platform::Image& Layer(Platform::GameObject& tile, const char* name, float inset,
                       std::shared_ptr<Platform::Sprite> sprite)
{
    Platform::GameObject& object = Platform::GameObject::Create(name, &tile.GetTransform());
    object.AddComponent<Platform::RectTransform>().Stretch({inset, inset, inset, inset});
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(std::move(sprite));
    // The layers cover the tile, so they must not catch the tap meant for the tile's button.
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

void ShopPageView::OnInitialization(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, shop);
    WaitViewModel(retailer, collectibleViewModel);
    service = retailer.ServiceOf<Collectibles::CollectibleFxService>();
}

void ShopPageView::OnViewModelsReady()
{
    // A live reference means the events are already joined; going on would add every handler a
    // second time.
    if (!m_shopRef.expired())
        return;
    const Pattern::FabricRetailer& retailer = Pattern::FabricFacade::Retailer();
    m_shopRef = retailer.ViewModelOf<Shop>();
    m_collectiblesRef = retailer.ViewModelOf<Collectibles::CollectibleViewModel>();
    shop->pageChanged.Add(this, &ShopPageView::OnPageChanged);
    shop->collectFinished.Add(this, &ShopPageView::OnCollectFinished);
    collectibleViewModel->collectibleAmountChanged.Add(this, &ShopPageView::OnAmountChanged);
    // The page may have been set before this view joined the event, so it is shown once by hand.
    OnPageChanged(shop->Page());
}

void ShopPageView::DisposeManaged()
{
    // The raw pointers cannot tell whether a model still exists, so the handlers are removed
    // through the weak ones.
    if (auto model = m_shopRef.lock())
    {
        model->pageChanged.Remove(this, &ShopPageView::OnPageChanged);
        model->collectFinished.Remove(this, &ShopPageView::OnCollectFinished);
    }
    if (auto model = m_collectiblesRef.lock())
        model->collectibleAmountChanged.Remove(this, &ShopPageView::OnAmountChanged);
    m_shopRef.reset();
    m_collectiblesRef.reset();
    service.reset();
    shop = nullptr;
    collectibleViewModel = nullptr;
    m_page = nullptr;
}

void ShopPageView::OnPageChanged(ICategory* page)
{
    m_page = page;
    if (Platform::Text* label = title.Get())
        label->SetText(page ? page->Name() : std::string());
    if (Platform::Text* label = purchasable.Get())
        label->SetText(page ? page->PurchasableText() : std::string());
    // Both marks are positions in the former page; kept, they would light or pop an unrelated tile
    // of the new one.
    m_lit = -1;
    m_popping = -1;
    Rebuild();
}

void ShopPageView::OnAmountChanged(ICollectible* /*target*/, double /*delta*/)
{
    Refresh();
}

void ShopPageView::OnCollectFinished(ICollectible* collectible)
{
    if (!m_page || !collectible)
        return;
    const auto& members = m_page->Collectibles();
    const auto found = std::find(members.begin(), members.end(), collectible);
    if (found == members.end())
        return;
    // A buy during another pop takes the mark over, and the Refresh below returns the former tile
    // to its usual size with no flash.
    m_popping = static_cast<int>(found - members.begin());
    m_popElapsed = 0.f;
    Refresh();
    HapticManager::ShopCollect();
    // There may be no tile, for instance without a grid; then only the effect is skipped, and the
    // vibration has already played.
    const Platform::GameObject* tile = static_cast<size_t>(m_popping) < m_tiles.size()
                                           ? m_tiles[static_cast<size_t>(m_popping)].Get()
                                           : nullptr;
    auto* from = tile ? tile->GetComponent<Platform::RectTransform>() : nullptr;
    if (auto fx = service.lock(); fx && from)
        fx->Play(*collectible, 1, *from);
}

void ShopPageView::Rebuild()
{
    for (const auto& tile : m_tiles)
        if (Platform::GameObject* object = tile.Get())
            object->GetWorld().Destroy(object);
    // Cleared before the check below, so a null page leaves the grid empty.
    m_tiles.clear();
    Platform::GameObject* parent = grid.Get();
    if (!parent || !m_page)
        return;
    for (size_t i = 0; i < m_page->Collectibles().size(); ++i)
    {
        Platform::GameObject& tile = Platform::GameObject::Create("Tile", &parent->GetTransform());
        tile.AddComponent<Platform::RectTransform>();
        auto& frame = tile.AddComponent<Platform::Image>();
        frame.SetSprite(tileSprite);
        frame.SetType(tileSprite ? Platform::Image::Type::Sliced : Platform::Image::Type::Simple);
        auto& button = tile.AddComponent<Platform::Button>();
        // The click keeps the position, not the item; Pick checks it against the page held at the
        // time of the tap.
        button.onClick.Add(Platform::Delegate<>::Entry(&tile, [this, i] { Pick(i); }));
        // Inside the frame, so an icon with clear corners still shows the frame as a border.
        Platform::Image& plate = Layer(tile, "Plate", FrameWidth, tileSprite);
        plate.SetType(tileSprite ? Platform::Image::Type::Sliced : Platform::Image::Type::Simple);
        plate.SetColor(PlateColor);
        // The order of these calls fixes the child indices: a layer added before the swatch would
        // shift Swatch, Lock and Flash, and Refresh would paint the wrong child.
        Layer(tile, "Swatch", 26.f, nullptr);
        Layer(tile, "Lock", 70.f, lockSprite);
        Layer(tile, "Flash", 0.f, tileSprite)
            .SetType(tileSprite ? Platform::Image::Type::Sliced : Platform::Image::Type::Simple);
        m_tiles.emplace_back(&tile);
    }
    // New tiles have no icon or state colours yet, and the flash layer gets its zero alpha only
    // here.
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
        // Owned means the item can take no more, the same test Pick makes before putting it in
        // use.
        const bool owned = item.IsMaxedOut();
        const bool lit = static_cast<int>(i) == m_lit;
        // Lit wins over in use, so the roll stays visible as it passes over the item in use.
        tile->GetComponent<Platform::Image>()->SetColor(lit ? LitFrame
                                                        : m_page->CurrentlyUsedCollectible() == &item
                                                            ? InUseFrame
                                                            : PlainFrame);
        Platform::Image& swatch = ImageOf(*tile, Swatch);
        // The icon when the item has one, its colour otherwise.
        swatch.SetSprite(item.Icon());
        Platform::Color colour = item.Icon() ? Platform::Color{1.f, 1.f, 1.f, 1.f} : item.Color();
        // The alpha shows ownership alone, 1 or 0.3, and replaces whatever alpha the item's colour
        // has.
        colour.a = owned ? 1.f : LockedAlpha;
        swatch.SetColor(colour);
        // An image without a sprite is a plain square, as the swatch relies on, so without a lock
        // sprite the layer stays hidden.
        tile->GetTransform().GetChild(Lock)->GetGameObject().SetActive(!owned && lockSprite);
        float scale = lit ? LitScale : 1.f;
        float flash = 0.f;
        if (static_cast<int>(i) == m_popping)
        {
            // Halfway, at 0.225 s of 0.45, t is 0.5: the scale is 1 + 0.22 × 1 = 1.22 and the
            // flash 0.85 × 0.5 = 0.425. At t = 1 the scale is back to 1 and the flash is gone.
            const float t = std::min(1.f, m_popElapsed / PopDuration);
            scale = 1.f + PopScale * std::sin(t * 3.14159265f);
            flash = 0.85f * (1.f - t);
        }
        tile->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, 1.f));
        ImageOf(*tile, Flash).SetColor(Platform::Color{1.f, 1.f, 1.f, flash});
    }
}

void ShopPageView::Update()
{
    View::Update();
    if (m_popping < 0)
        return;
    // Unscaled time lets the pop run on while game time is slowed or stopped.
    m_popElapsed += Platform::Time::UnscaledDeltaTime();
    if (m_popElapsed >= PopDuration)
    {
        m_popElapsed = PopDuration;
        // Without this last paint at t = 1 the tile would keep the scale and flash of the frame
        // before, since Update does nothing more once the mark is -1.
        Refresh();
        m_popping = -1;
        return;
    }
    Refresh();
}

// The index is not checked: one that matches no tile, such as -1, just clears the light.
void ShopPageView::Light(int index)
{
    m_lit = index;
    Refresh();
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
    // Raised after the other pages have given up their choice and this page has taken the new one.
    shop->selectedCollectibleChanged(item);
    Refresh();
}
} // namespace Quenlo::Meta::Shop::UI
