/*
 * Reads opacity from the canvas group while its handle resolves, otherwise from the base view;
 * writes go to both.
 */
#include "Assets/Quenlo/Pattern/CanvasView.h"

namespace Quenlo::Pattern
{
float CanvasView::Alpha() const
{
    const Platform::CanvasGroup* group = canvasGroup.Get();
    return group ? group->Alpha() : View::Alpha();
}

void CanvasView::SetAlpha(float alpha)
{
    if (Platform::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(alpha);
    View::SetAlpha(alpha);
}
} // namespace Quenlo::Pattern
