/*
 * A completed video leads to SkipLevel, either directly or through the callback handed to the
 * skin-progress pop-up. Init sets the offer's visibility from the remote configuration, and
 * SkipLevel hides it once the level has moved on.
 */
#include "Assets/scripts/UI/RvButonSkip.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Sdk/SdkLocator.h"

void RvButonSkip::Awake()
{
    m_RvVisualFeedback = Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback>(
        GetGameObject().GetComponent<QuenloPackages::Tech::UI::RVVisualFeedback>());
}

void RvButonSkip::Init()
{
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(RemoteConfigLoader::RewardedVideoConfig.activeFailureViewRv);
}

void RvButonSkip::OnRewardedVideoCompleted(bool completed)
{
    if (!completed)
        return;
    Platform::Sdk::SdkLocator::Analytics().DesignEvent("Ads:RV:Skip");
    // The skin-progress pop-up comes first; the level moves on once it closes.
    BallProgressScreen* popUp = BallProgressScreen::Instance();
    // Without the pop-up nothing would call back, so the level is skipped right away.
    if (!popUp)
    {
        SkipLevel();
        return;
    }
    // The callback runs later, when this button may be gone; the handle is checked then.
    const Platform::Handle<RvButonSkip> self(this);
    popUp->DisplayProgressionSkin(
        [self]
        {
            if (RvButonSkip* skip = self.Get())
                skip->SkipLevel();
        },
        0);
}

void RvButonSkip::SkipLevel()
{
    // Advanced and saved before the retry, so the race restarts on the new level.
    if (PlayDataSP* saved = PlayDataSP::control.Get())
    {
        saved->AdvanceLevel();
        saved->Save();
    }
    if (Master* master = Master::Instance())
        master->Retry();
    if (auto* feedback = m_RvVisualFeedback.Get())
        feedback->Show(false);
}
