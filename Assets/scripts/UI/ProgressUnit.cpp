/*
 * Maps a look to an animation state name and plays it, with Prepare called from both entry points
 * so that either may come first.
 */
#include "Assets/scripts/UI/ProgressUnit.h"

#include "Platform/Core/GameObject.h"

void ProgressUnit::Awake()
{
    Prepare();
}

void ProgressUnit::SetStateTo(ProgressUnitState _State)
{
    Prepare();
    // A look without an entry in the map leaves the current animation alone.
    const auto state = m_ProgressAnimState.find(_State);
    if (Platform::Animator* animator = m_Animator.Get(); animator && state != m_ProgressAnimState.end())
        animator->Play(state->second);
}

void ProgressUnit::Prepare()
{
    if (!m_Animator.Get())
        m_Animator = Platform::Handle<Platform::Animator>(
            GetGameObject().GetComponentInChildren<Platform::Animator>(true));
    // Filled only when empty, so names already present are kept.
    if (m_ProgressAnimState.empty())
        m_ProgressAnimState = {
            {ProgressUnitState::Todo, "Todo"},
            {ProgressUnitState::Active, "Active_Lerp"},
            {ProgressUnitState::Done, "Done"},
        };
}
