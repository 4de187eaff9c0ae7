/*
 * Keeps the offer's look in step with whether a rewarded video is ready. Awake caches the
 * components and, with an installed SDK of major version 4 or higher, subscribes to its reports;
 * for an older version OnEnable starts a poll that Update counts down. Both paths end in
 * SetInteractable, which sets colour, icon and animation together. Show is independent of them and
 * touches only the canvas group.
 */
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"

#include "Assets/scripts/UI/VersionNumber.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Sdk/PublisherSdk.h"
#include "Platform/Sdk/SdkLocator.h"

#include <string>

namespace QuenloPackages::Tech::UI
{
namespace
{
// Tests for an installed SDK before asking it, so having none counts as no video.
bool VideoAvailable()
{
    return Platform::Sdk::SdkLocator::IsInstalled() &&
           Platform::Sdk::SdkLocator::Publisher().IsRewardedVideoAvailable();
}
} // namespace

void RVVisualFeedback::Awake()
{
    Platform::GameObject& object = GetGameObject();
    m_ButtonAnimator = Platform::Handle<Platform::Animator>(object.GetComponent<Platform::Animator>());
    m_ButtonBackground = Platform::Handle<Platform::Image>(object.GetComponent<Platform::Image>());
    // Remembered before the subscription below can grey the background, so that SetInteractable
    // can bring the colour back.
    if (Platform::Image* background = m_ButtonBackground.Get())
        m_InitialBackgroundColor = background->GetColor();
    m_RvIcon = Platform::Handle<RVIcon>(object.GetComponentInChildren<RVIcon>(true));
    const VersionNumber version{std::string(Platform::Sdk::PublisherSdk::Version())};
    m_IsTarvix4Plus = version.Major() > 3;
    if (version.Major() >= 4 && Platform::Sdk::SdkLocator::IsInstalled())
    {
        // The callback holds a handle, so a report that comes after the component is gone does
        // nothing.
        Platform::Handle<RVVisualFeedback> self(this);
        m_availability = Platform::Sdk::SdkLocator::Publisher().SubscribeRewardedVideoAvailability(
            [self](bool available)
            {
                if (RVVisualFeedback* feedback = self.Get())
                    feedback->SetInteractable(available);
            });
    }
}

void RVVisualFeedback::OnEnable()
{
    // Polling stops while disabled, so a change may have gone unseen; this refreshes the look at
    // once instead of one interval later.
    SetInteractable(VideoAvailable());
    if (!m_IsTarvix4Plus)
    {
        m_checking = true;
        m_untilCheck = CheckInterval;
    }
}

void RVVisualFeedback::OnDisable()
{
    m_checking = false;
}

void RVVisualFeedback::OnDestroy()
{
    // An id of 0 means that nothing was subscribed. OnDisable leaves the subscription in place, so
    // it is ended here.
    if (m_availability != 0 && Platform::Sdk::SdkLocator::IsInstalled())
        Platform::Sdk::SdkLocator::Publisher().UnsubscribeRewardedVideoAvailability(m_availability);
    m_availability = 0;
}

void RVVisualFeedback::Update()
{
    if (!m_checking)
        return;
    m_untilCheck -= Platform::Time::DeltaTime();
    if (m_untilCheck > 0.f)
        return;
    // Adding keeps the overshoot: from -0.02 the next wait is 0.98 s, so the rhythm does not
    // drift.
    m_untilCheck += CheckInterval;
    CheckIfAvailable();
}

void RVVisualFeedback::SetInteractable(bool _IsInteractable)
{
    if (Platform::Image* background = m_ButtonBackground.Get())
        background->SetColor(_IsInteractable ? m_InitialBackgroundColor
                                             : Platform::Color{0.5f, 0.5f, 0.5f, 1.f});
    if (RVIcon* icon = m_RvIcon.Get())
        icon->SetInteractable(_IsInteractable);
    if (Platform::Animator* animator = m_ButtonAnimator.Get())
        animator->Play(_IsInteractable ? PulseState : IdleState);
}

void RVVisualFeedback::Show(bool _IsDisplayed)
{
    m_shown = _IsDisplayed;
    if (Platform::CanvasGroup* group = m_CanvasGroup.Get())
    {
        // Alpha alone would leave an invisible button open to taps, so input is switched off with
        // it.
        group->SetAlpha(_IsDisplayed ? 1.f : 0.f);
        group->SetInteractable(_IsDisplayed);
        group->SetBlocksRaycasts(_IsDisplayed);
    }
}

void RVVisualFeedback::CheckIfAvailable()
{
    SetInteractable(VideoAvailable());
}
} // namespace QuenloPackages::Tech::UI
