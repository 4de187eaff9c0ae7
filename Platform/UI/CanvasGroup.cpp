/*
 * Folds the enabled groups from an object up to the root into one effect; with no group the
 * defaults stand.
 */
#include "Platform/UI/CanvasGroup.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"

namespace Platform
{
void CanvasGroup::SetAlpha(float alpha)
{
    Change(m_alpha, Math::Clamp01(alpha));
}

CanvasGroup::Effect CanvasGroup::Of(const GameObject& object)
{
    Effect e;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    {
        const CanvasGroup* g = t->GetGameObject().GetComponent<CanvasGroup>();
        if (!g || !g->Enabled())
            continue;
        e.alpha *= g->m_alpha;
        e.interactable = e.interactable && g->m_interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->m_blocksRaycasts;
        // Checked after this group's values are folded in, so they still count; a disabled group
        // was skipped above and cannot stop the walk.
        if (g->m_ignoreParentGroups)
            break;
    }
    return e;
}
} // namespace Platform
