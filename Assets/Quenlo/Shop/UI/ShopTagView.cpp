/*
 * Ties a tab's look to the shop's current category. A tap goes through Select to the shop, and the
 * colour follows from OnCategoryChanged, the one place that sets m_selected.
 */
#include "Assets/Quenlo/Shop/UI/ShopTagView.h"

namespace Quenlo::Meta::Shop::UI
{
void ShopTagView::OnShopReady()
{
    shop->categoryChanged.Add(this, &ShopTagView::OnCategoryChanged);
    if (Platform::Button* tap = button.Get())
        tap->onClick.Add(this, &ShopTagView::Select);
    const Collectibles::ICategory* own = shop->GetCategory(categoryId);
    if (Platform::Text* text = label.Get())
        text->SetText(own ? own->Name() : std::string());
    // Called by hand once, so the tab has the right colour before the first change is reported.
    OnCategoryChanged(nullptr, shop->Category());
}

void ShopTagView::OnShopGone(Shop* model)
{
    if (model)
        model->categoryChanged.Remove(this, &ShopTagView::OnCategoryChanged);
    if (Platform::Button* tap = button.Get())
        tap->onClick.Remove(this, &ShopTagView::Select);
}

void ShopTagView::Select()
{
    if (shop && shop->Category())
        shop->SetCategory(categoryId);
}

void ShopTagView::OnCategoryChanged(Collectibles::ICategory* /*previous*/, Collectibles::ICategory* category)
{
    const Collectibles::ICategory* own = shop ? shop->GetCategory(categoryId) : nullptr;
    // Tags are compared, not categories, so the tab also stays lit for another category with the
    // same main tag. A missing category on either side leaves it idle.
    m_selected = own && category && category->MainTag() == own->MainTag();
    if (Platform::Image* image = background.Get())
        image->SetColor(m_selected ? selectedColor : idleColor);
}
} // namespace Quenlo::Meta::Shop::UI
