#pragma once
// A tab of the open shop: it names one category and shows it when tapped; it stands out while the
// category shown shares its category's main label.
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ShopView.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Quenlo::Meta::Shop::UI
{
class ShopTagView : public ShopView
{
public:
    // Scene data.
    int32_t categoryId = 0;
    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::Image> background;
    Platform::Handle<Platform::Text> label;
    Platform::Color selectedColor{1.f, 1.f, 1.f, 1.f};
    Platform::Color idleColor{0.5f, 0.5f, 0.5f, 1.f};

    bool IsSelected() const { return m_selected; }
    /// Shows the tab's category.
    void Select();

protected:
    void OnShopReady() override;
    void OnShopGone(Shop* model) override;

private:
    void OnCategoryChanged(Collectibles::ICategory* previous, Collectibles::ICategory* category);

    bool m_selected = false;
};
} // namespace Quenlo::Meta::Shop::UI
