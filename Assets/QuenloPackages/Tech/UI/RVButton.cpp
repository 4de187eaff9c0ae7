/*
 * Turns a tap into a video request and hands the SDK's answer to the subclass, at most once per
 * request.
 */
#include "Assets/QuenloPackages/Tech/UI/RVButton.h"

#include "Assets/QuenloPackages/Tech/UI/ToastManager.h"
#include "Platform/Sdk/SdkLocator.h"

#include <string>

namespace QuenloPackages::Tech::UI
{
void RVButton::OnPointerClick(const Platform::PointerEventData&)
{
    Platform::Sdk::PublisherSdk& sdk = Platform::Sdk::SdkLocator::Publisher();
    if (!sdk.IsRewardedVideoAvailable())
    {
        ToastManager::NewToast(NotReadyMessage);
        return;
    }
    // A second tap makes this 2, so a late answer to video 1 no longer matches and is dropped.
    const uint32_t video = ++m_video;
    Platform::Handle<RVButton> self(this);
    sdk.ShowRewardedVideo(
        [self, video](bool completed)
        {
            RVButton* owner = self.Get();
            if (!owner || owner->m_video != video)
                return;
            // Moved on before the handler runs, so a repeated callback for the same video is
            // ignored.
            ++owner->m_video;
            owner->OnRewardedVideoCompleted(completed);
        },
        std::string(Placement()));
}
} // namespace QuenloPackages::Tech::UI
