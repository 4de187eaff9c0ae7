#pragma once
// A UI panel driven through its canvas group: it starts hidden, fades in on Show and out on Hide
// (on game time, so a time scale of 0 freezes the fade) and is interactable only once fully shown.
// The group is the one set as scene data, else the one on the panel's own object.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/CanvasGroup.h"

#include <string>

namespace QuenloPackages::Tech
{
template <class T> class View : public Quenlo::Pattern::SingletonMB<T>
{
public:
    using StateEvent = Platform::Delegate<>;

    StateEvent OnHide;
    StateEvent OnShow;
    StateEvent OnTransitionFinished;
    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;
    Platform::Handle<Platform::CanvasGroup> m_Group; // scene data
    bool m_Visible = false;
    float m_StartTime = 0.f;
    float m_Duration = 0.f;
    bool m_InTransition = false;

    void Awake() override { Init(); }

    /// Hidden at once: transparent, not interactable, not hit-testable.
    virtual void Init()
    {
        m_Visible = false;
        if (Platform::CanvasGroup* group = Group())
        {
            group->SetAlpha(0.f);
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    }

    /// Fades in from transparent, even when already visible. `callerFilePath` names the caller.
    virtual void Show(const std::string& callerFilePath = "")
    {
        (void)callerFilePath;
        Transition(true);
        OnShow.Invoke();
    }

    virtual void Hide()
    {
        if (m_Visible)
            Transition(false);
        OnHide.Invoke();
    }

    void Update() override { FadeStep(); }

    bool Visible() const { return m_Visible; }

protected:
    Platform::CanvasGroup* Group()
    {
        if (!m_Group.Get())
            m_Group = Platform::Handle<Platform::CanvasGroup>(
                this->GetGameObject().template GetComponent<Platform::CanvasGroup>());
        return m_Group.Get();
    }

    void Transition(bool visible)
    {
        m_Visible = visible;
        m_StartTime = static_cast<float>(Platform::Time::GameTime());
        m_InTransition = true;
        m_Duration = visible ? m_FadeInDuration : m_FadeOutDuration;
        if (Platform::CanvasGroup* group = Group())
        {
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    }

    void FadeStep()
    {
        if (!m_InTransition)
            return;
        Platform::CanvasGroup* group = Group();
        // A fade of no duration ends at once rather than dividing by zero.
        const float t = m_Duration > 0.f
                            ? (static_cast<float>(Platform::Time::GameTime()) - m_StartTime) / m_Duration
                            : 1.f;
        if (t < 1.f)
        {
            if (group)
                group->SetAlpha(m_Visible ? t : 1.f - t);
            return;
        }
        m_InTransition = false;
        if (group)
        {
            group->SetAlpha(m_Visible ? 1.f : 0.f);
            group->SetInteractable(m_Visible);
            group->SetBlocksRaycasts(m_Visible);
        }
        OnTransitionFinished.Invoke();
    }
};
} // namespace QuenloPackages::Tech
