/*
 * Keeps a list of handles to animators and evaluates the active ones in list order. The first pass
 * also scans the world, and a flag on each animator keeps that scan from adding one that is
 * already listed. Destroyed animators are noticed during the pass and removed after it.
 */
#include "Platform/Animation/AnimationSystem.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/World.h"

#include <algorithm>

namespace Platform
{
void AnimationSystem::Register(Animator& animator)
{
    if (animator.m_registered)
        return;
    animator.m_registered = true;
    m_animators.emplace_back(&animator);
}

int AnimationSystem::Count() const
{
    return static_cast<int>(std::count_if(m_animators.begin(), m_animators.end(),
                                          [](const Handle<Animator>& a) { return a.Get() != nullptr; }));
}

void AnimationSystem::Animate(World& world, float deltaTime)
{
    // The scan runs once; animators created later have to come in through Register.
    if (!m_scanned)
    {
        m_scanned = true;
        for (Animator* animator : world.FindObjectsOfType<Animator>(true))
            Register(*animator);
    }
    const float realTime = world.GetTime().unscaledDeltaTime;
    bool stale = false;
    // Index loop: an evaluation never adds animators, but stay safe if a setter does.
    for (size_t i = 0; i < m_animators.size(); ++i)
    {
        Animator* animator = m_animators[i].Get();
        if (!animator)
        {
            // Erasing here would shift the entries the index loop has yet to visit.
            stale = true;
            continue;
        }
        // Inactive animators stay in the list and resume when they are enabled again.
        if (animator->IsActiveAndEnabled() && !animator->IsBeingDestroyed())
            animator->Evaluate(animator->UsesRealTime() ? realTime : deltaTime);
    }
    if (stale)
        m_animators.erase(std::remove_if(m_animators.begin(), m_animators.end(),
                                         [](const Handle<Animator>& a) { return a.Get() == nullptr; }),
                          m_animators.end());
}
} // namespace Platform
