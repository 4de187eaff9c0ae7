/*
 * Awake finds a container when the scene sets none, and Update then recomputes the cell side from
 * that container's current size and writes it to the grid.
 */
#include "Assets/Quenlo/Shop/UI/DynamicGridLayoutGroupCanvas.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"

#include <algorithm>

namespace Quenlo::Meta::Shop::UI
{
void DynamicGridLayoutGroupCanvas::Awake()
{
    if (containerRectTransform)
        return;
    if (const Platform::Canvas* canvas = GetGameObject().GetComponentInParent<Platform::Canvas>())
        containerRectTransform = Platform::Handle<Platform::RectTransform>(
            canvas->GetGameObject().GetComponent<Platform::RectTransform>());
}

float DynamicGridLayoutGroupCanvas::CellSide(Platform::Vector2 size) const
{
    const Platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    // Guards the divisions below against zero or negative counts.
    if (!grid || line <= 0 || column <= 0)
        return 0;
    const Platform::UiInsets& padding = grid->Padding();
    const Platform::Vector2 spacing = grid->Spacing();
    // For a 1000 by 700 container, padding 20 on each side, spacing 30, 3 columns and 2 rows,
    // width is (960 - 60) / 3 = 300 and height (660 - 30) / 2 = 315, so the side is 300.
    const float width = (size.x - padding.left - padding.right - (column - 1) * spacing.x) / column;
    const float height = (size.y - padding.top - padding.bottom - (line - 1) * spacing.y) / line;
    return std::max(0.f, std::min(width, height));
}

void DynamicGridLayoutGroupCanvas::Update()
{
    Platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    const Platform::RectTransform* container = containerRectTransform.Get();
    if (!grid || !container)
        return;
    const float side = CellSide(container->Rect().Size());
    grid->SetCellSize(Platform::Vector2(side));
}
} // namespace Quenlo::Meta::Shop::UI
