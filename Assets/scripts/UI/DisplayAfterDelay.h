#pragma once
// An element that shows up a moment after its screen: hidden at once each time it is enabled,
// faded in after m_DelayBeforeDisplay seconds of game time, through its animator's states
// "Fade_Hidden" and "Fade_In".
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"

class DisplayAfterDelay : public Platform::Component
{
public:
    static constexpr const char* HiddenState = "Fade_Hidden";
    static constexpr const char* FadeInState = "Fade_In";

    float m_DelayBeforeDisplay = 2.f;
    Platform::Handle<Platform::Animator> m_Animator;

    void Awake() override;
    void OnEnable() override;
    void FadeIn();
};
