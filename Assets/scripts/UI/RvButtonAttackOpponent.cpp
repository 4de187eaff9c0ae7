/*
 * Start subscribes Show to the opportunity channel and OnDestroy takes it off again, while Init
 * hides the offer until the channel fires. A completed video hides the offer and asks the opponent
 * manager for the freeze.
 */
#include "Assets/scripts/UI/RvButtonAttackOpponent.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"

void RvButtonAttackOpponent::Awake()
{
    m_RvVisualFeedback = Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback>(
        GetGameObject().GetComponent<QuenloPackages::Tech::UI::RVVisualFeedback>());
}

void RvButtonAttackOpponent::Start()
{
    ButtonRV::Start();
    if (m_eventShowRvOpportunity)
    {
        m_eventShowRvOpportunity->EventGeneral.Add(this, &RvButtonAttackOpponent::Show);
        m_subscribed = true;
    }
}

void RvButtonAttackOpponent::OnDestroy()
{
    ButtonRV::OnDestroy();
    // Removed only if Start really added it; the channel holds this object as a listener, so it
    // must not stay registered after destruction.
    if (m_subscribed && m_eventShowRvOpportunity)
        m_eventShowRvOpportunity->EventGeneral.Remove(this, &RvButtonAttackOpponent::Show);
    m_subscribed = false;
}

void RvButtonAttackOpponent::Init()
{
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(false);
}

void RvButtonAttackOpponent::Show()
{
    // Checked when the opportunity comes, so the current configuration and saved level count; if
    // either fails, the feedback is told to hide.
    const bool offered =
        RemoteConfigLoader::RewardedVideoConfig.activeGameModeViewRv && Master::SavedLevel() > 1;
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(offered);
}

void RvButtonAttackOpponent::OnRewardedVideoCompleted(bool completed)
{
    if (!completed)
        return;
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(false);
    if (OpponentManager* opponents = OpponentManager::Instance())
        opponents->FreezeOpponent();
}
