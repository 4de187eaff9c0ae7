/*
 * Hides an element through its animator on enabling and schedules its fade-in; with no animator
 * cached by Awake, both steps leave it as it is.
 */
#include "Assets/scripts/UI/DisplayAfterDelay.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/TimedCall.h"

void DisplayAfterDelay::Awake()
{
    m_Animator = Platform::Handle<Platform::Animator>(GetGameObject().GetComponent<Platform::Animator>());
}

void DisplayAfterDelay::OnEnable()
{
    if (Platform::Animator* animator = m_Animator.Get())
        animator->Play(HiddenState, -1, 0.f);
    Platform::InvokeAfter(*this, m_DelayBeforeDisplay, [this] { FadeIn(); });
}

void DisplayAfterDelay::FadeIn()
{
    if (Platform::Animator* animator = m_Animator.Get())
        animator->Play(FadeInState, -1, 0.f);
}
