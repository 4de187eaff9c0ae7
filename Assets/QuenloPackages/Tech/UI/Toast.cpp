/*
 * Takes one toast from transparent to destroyed. Init stores the group and label, then starts Run,
 * which does the rest without further calls; the message can be changed meanwhile through the
 * label.
 */
#include "Assets/QuenloPackages/Tech/UI/Toast.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

namespace QuenloPackages::Tech::UI
{
std::string Toast::Message() const
{
    const Platform::Text* label = m_MessageTxt.Get();
    return label ? label->GetText() : std::string();
}

void Toast::SetMessage(const std::string& message)
{
    if (Platform::Text* label = m_MessageTxt.Get())
        label->SetText(message);
}

void Toast::Init(Platform::CanvasGroup& _Group, Platform::Text& label, float _Duration)
{
    m_CanvasGroup = Platform::Handle<Platform::CanvasGroup>(&_Group);
    m_MessageTxt = Platform::Handle<Platform::Text>(&label);
    m_Duration = _Duration;
    _Group.SetAlpha(0.f);
    StartRoutine(Run());
}

Platform::Routine Toast::Run()
{
    // The steps follow the last frame's real length, so a fade takes the same time at any rate.
    while (m_CanvasGroup.Get() && m_CanvasGroup.Get()->Alpha() < 1.f)
    {
        const float frame = Platform::Time::UnscaledDeltaTime();
        // With frames of 0.016 s each step adds 0.16, so the seventh step ends the fade.
        m_CanvasGroup.Get()->SetAlpha(m_CanvasGroup.Get()->Alpha() + FadeSpeed * frame);
        // Half a frame's wait is over by the next frame even if that one is somewhat shorter.
        co_await Platform::WaitRealSeconds(frame * 0.5);
    }
    co_await Platform::WaitRealSeconds(m_Duration);
    // The group is looked up again after each wait; if it is gone, the fade ends but the steps
    // below still run.
    while (m_CanvasGroup.Get() && m_CanvasGroup.Get()->Alpha() > 0.f)
    {
        const float frame = Platform::Time::UnscaledDeltaTime();
        m_CanvasGroup.Get()->SetAlpha(m_CanvasGroup.Get()->Alpha() - FadeSpeed * frame);
        co_await Platform::WaitRealSeconds(frame * 0.5);
    }
    OnToastHide.Invoke();
    Platform::Destroy(&GetGameObject());
}
} // namespace QuenloPackages::Tech::UI
