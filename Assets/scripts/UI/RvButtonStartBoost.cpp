/*
 * Init decides whether the offer shows, the click handler may swallow a late tap, and the
 * completion handler grants the boost. The grant has two parts: an event on the player's channel
 * and an easier perfect zone on the targets found in the world.
 */
#include "Assets/scripts/UI/RvButtonStartBoost.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/SdkLocator.h"

void RvButtonStartBoost::Awake()
{
    m_RvVisualFeedback = Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback>(
        GetGameObject().GetComponent<QuenloPackages::Tech::UI::RVVisualFeedback>());
}

void RvButtonStartBoost::Init()
{
    // All three conditions are read once, when Init runs; a video that becomes ready later does
    // not bring the offer up by itself.
    const bool offered = Platform::Sdk::SdkLocator::Publisher().IsRewardedVideoAvailable() &&
                         RemoteConfigLoader::RewardedVideoConfig.activeMainMenuViewRv &&
                         Master::SavedLevel() > 1;
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(offered);
}

// Not in the last second of an automatic countdown: the race would start under the video.
void RvButtonStartBoost::OnPointerClick(const Platform::PointerEventData& _event)
{
    const MenuScreen* menu = MenuScreen::Instance();
    // A countdown of 2 still lets the tap through, 1 or 0 drops it. Without a menu there is no
    // countdown to respect.
    if (menu && menu->CountDown() <= 1)
        return;
    ButtonRV::OnPointerClick(_event);
}

void RvButtonStartBoost::OnRewardedVideoCompleted(bool completed)
{
    ButtonRV::OnRewardedVideoCompleted(completed);
    // Granted only before the race: once it runs, the fever set-up would stop the running player.
    const Master* master = Master::Instance();
    // The state is checked again here because the race may have started between the tap and the
    // end of the video.
    if (!completed || !master || master->GameState() != GameState::GameInit)
        return;
    Platform::Sdk::SdkLocator::Analytics().DesignEvent("Ads:RV:Start");
    if (m_viewRVEvent)
        m_viewRVEvent->EventGeneral.Invoke(true);
    // Reaches the targets that exist at this moment, so they must have been built before the
    // grant.
    for (Cible* target : GetGameObject().GetWorld().FindObjectsOfType<Cible>())
        target->ActivateEasierPerfect();
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(false);
}
