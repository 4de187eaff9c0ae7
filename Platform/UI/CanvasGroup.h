#pragma once
// Opacity and pointer behaviour for a whole UI subtree; nested groups multiply their opacity
// and either group can switch interaction or hit-testing off, unless a group ignores its parents.
#include "Platform/UI/CanvasElement.h"

namespace Platform
{
class CanvasGroup final : public CanvasElement
{
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { Change(m_ignoreParentGroups, v); }

    /// What the groups on `object` and its ancestors allow together.
    struct Effect
    {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Of(const class GameObject& object);

private:
    float m_alpha = 1.f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};
} // namespace Platform
