/*
 * Walks from an element up to the root, marking each Canvas on the way, one on the element's own
 * object included.
 */
#include "Platform/UI/CanvasElement.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"

namespace Platform
{
void CanvasElement::MarkCanvasChanged() const
{
    if (GetGameObject().ActiveInHierarchy())
        MarkCanvases();
}

void CanvasElement::MarkCanvases() const
{
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>())
            canvas->MarkChanged();
}
} // namespace Platform
