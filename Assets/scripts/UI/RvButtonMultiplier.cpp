/*
 * Show opens the offer at the highest multiplier and Update steps it down on game time until the
 * lowest. A click stores the value on display before the video starts, and the completed video
 * pays with that stored value. The m_open flag decides whether a completion still counts, and Hide
 * clears it together with the countdown.
 */
#include "Assets/scripts/UI/RvButtonMultiplier.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Sdk/SdkLocator.h"

#include <algorithm>
#include <string>

void RvButtonMultiplier::Awake()
{
    m_RvVisualFeedback = Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback>(
        GetGameObject().GetComponent<QuenloPackages::Tech::UI::RVVisualFeedback>());
}

void RvButtonMultiplier::SetUsedMultiplier(int32_t value)
{
    m_UsedMultiplier = std::clamp(value, m_MultiplierMin, m_MultiplierMax);
}

void RvButtonMultiplier::SetCurrentMultiplier(int32_t value)
{
    m_CurrentMultiplier = std::clamp(value, m_MultiplierMin, m_MultiplierMax);
    if (Platform::Text* text = m_MultiplierText.Get())
        text->SetText("X" + std::to_string(m_CurrentMultiplier));
}

void RvButtonMultiplier::Show()
{
    const bool available = Platform::Sdk::SdkLocator::Publisher().IsRewardedVideoAvailable();
    const bool victoryOffer = RemoteConfigLoader::RewardedVideoConfig.activeVictoryViewRv;
    auto* feedback = m_RvVisualFeedback.Get();
    // With improveVisual on, the victory offer alone decides and the background keeps its size.
    // Otherwise the video's availability sets both visibility and height, 760 with the offer and
    // 500 without.
    if (RemoteConfigLoader::ABTestingConfig.improveVisual)
    {
        if (feedback)
            feedback->Show(victoryOffer);
    }
    else
    {
        ResizeBackground(available ? Platform::Vector2(800.f, 760.f) : Platform::Vector2(800.f, 500.f));
        if (feedback)
            feedback->Show(available);
        // Overrides the availability choice above: a disabled offer ends hidden with the small
        // background.
        if (!victoryOffer)
        {
            if (feedback)
                feedback->Show(false);
            ResizeBackground(Platform::Vector2(800.f, 500.f));
        }
    }
    SetCurrentMultiplier(m_MultiplierMax);
    m_open = true;
    m_counting = true;
    // The first value stays for a full second: opened at 20 s, the offer shows X10, then X9 at 21
    // s and X2 at 28 s with the default limits.
    m_nextStepAt = Platform::Time::GameTime() + 1.0;
}

void RvButtonMultiplier::Hide()
{
    m_open = false;
    m_counting = false;
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(false);
}

void RvButtonMultiplier::Update()
{
    if (!m_counting)
        return;
    // A long frame catches up on every step it missed. With a step due at 22 s and a frame at 23.5
    // s, the steps for 22 and 23 both run and the next is due at 24.
    while (m_counting && Platform::Time::GameTime() >= m_nextStepAt)
    {
        m_nextStepAt += 1.0;
        Decrementer();
    }
}

void RvButtonMultiplier::Decrementer()
{
    SetCurrentMultiplier(m_CurrentMultiplier - 1);
    // Ends the loop in Update as well, which tests the flag before each step.
    if (m_MultiplierMin >= m_CurrentMultiplier)
        m_counting = false;
}

void RvButtonMultiplier::OnPointerClick(const Platform::PointerEventData& _event)
{
    // Must come before the base click, since the countdown can go on changing the current value
    // afterwards.
    SetUsedMultiplier(m_CurrentMultiplier);
    ButtonRV::OnPointerClick(_event);
}

void RvButtonMultiplier::OnRewardedVideoCompleted(bool completed)
{
    // After the collect the coins are already counted: a late video would multiply nothing.
    if (!completed || !m_open)
        return;
    Platform::Sdk::SdkLocator::Analytics().DesignEvent("Ads:RV:Multi");
    // Closes the offer first, so a second completion grants nothing.
    Hide();
    if (!RemoteConfigLoader::ABTestingConfig.improveVisual)
        ResizeBackground(Platform::Vector2(800.f, 500.f));
    RewardScreen* screen = RewardScreen::Instance();
    const Master* master = Master::Instance();
    // A stored X7 on a base reward of 50 passes 350.
    if (screen && master)
        screen->EarnCoinsAmount(m_UsedMultiplier * master->RewardAmount());
}

void RvButtonMultiplier::ResizeBackground(Platform::Vector2 _Size)
{
    if (Platform::RectTransform* rect = m_BackgroundRect.Get())
        rect->SetSizeDelta(_Size);
}
