#include "Platform/UI/Canvas.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
Vector2 ScreenSize()
{
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}
} // namespace

float Canvas::ScaleFactor() const
{
    const float w = static_cast<float>(Screen::Width()) / std::max(m_reference.x, 1.f);
    const float h = static_cast<float>(Screen::Height()) / std::max(m_reference.y, 1.f);
    // On a 1080 x 2400 screen with the default reference, w is 1 and h is 1.25; the smaller gives
    // a canvas of 1080 x 2400 units.
    if (m_scaleMode == ScaleMode::Expand)
        return std::min(w, h);
    // Blend in log space so that halving one side and doubling the other meet at 1.
    return std::exp2(Math::Lerp(std::log2(w), std::log2(h), m_match));
}

Vector2 Canvas::Size() const
{
    return ScreenSize() / ScaleFactor();
}

std::vector<Canvas*> Canvas::Sorted(World& world)
{
    std::vector<Canvas*> roots;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
    {
        if (!c->Enabled())
            continue;
        // The search starts at the parent so that a canvas does not find itself.
        const Transform* p = c->GetTransform().Parent();
        if (p && p->GetGameObject().GetComponentInParent<Canvas>())
            continue;
        roots.push_back(c);
    }
    // Stable, so canvases with equal orders keep the sequence in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->m_sortingOrder < b->m_sortingOrder; });
    return roots;
}

namespace
{
// `graphics` is a buffer the whole walk shares: each object is done with it before its children.
void Walk(const Transform& t, CanvasGroup::Effect effect, std::vector<CanvasEntry>& out,
          std::vector<Graphic*>& graphics)
{
    const GameObject& object = t.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->Enabled())
    {
        if (g->IgnoreParentGroups())
            effect = CanvasGroup::Effect{};
        effect.alpha *= g->Alpha();
        effect.interactable = effect.interactable && g->Interactable();
        effect.blocksRaycasts = effect.blocksRaycasts && g->BlocksRaycasts();
    }
    object.GetComponents(graphics);
    for (Graphic* graphic : graphics)
        if (graphic->Enabled())
            out.push_back(CanvasEntry{graphic, effect.alpha, effect.blocksRaycasts});
    for (const Transform* child : t.Children())
        Walk(*child, effect, out, graphics);
}
void Arrange(const Transform& t)
{
    const GameObject& object = t.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    // Rare enough (a few per screen) that the returned vector costs nothing worth a buffer.
    if (object.GetComponent<LayoutGroup>())
        for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
            if (group->Enabled())
                group->ApplyLayout();
    for (const Transform* child : t.Children())
        Arrange(*child);
}
} // namespace

void Canvas::ApplyLayouts() const
{
    if (!m_layoutStale && m_laidOutFor == ScreenSize())
        return;
    // Cleared after the run: the places the groups set are their own result, not a change.
    Arrange(GetTransform());
    m_layoutStale = false;
    m_laidOutFor = ScreenSize();
}

bool Canvas::DrawingStale() const
{
    return m_drawingStale || m_drawnFor != ScreenSize();
}

void Canvas::DrawingBuilt()
{
    m_drawingStale = false;
    m_drawnFor = ScreenSize();
}

void Canvas::CollectGraphics(std::vector<CanvasEntry>& out) const
{
    std::vector<Graphic*> graphics;
    Walk(GetTransform(), CanvasGroup::Effect{}, out, graphics);
}
} // namespace Platform
