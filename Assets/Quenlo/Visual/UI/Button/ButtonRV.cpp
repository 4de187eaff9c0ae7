/*
 * Connects a button to the publisher SDK. Start subscribes to availability, a click asks for a
 * video, and both answers come back through callbacks that hold a handle, not a raw pointer, so
 * they can find the button gone. isInitialized gates both events between Start and OnDestroy.
 */
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"

#include "Platform/Sdk/SdkLocator.h"

#include <string>

namespace Quenlo::Visual::UI::Button
{
void ButtonRV::Start()
{
    Platform::Handle<ButtonRV> self(this);
    m_availability = Platform::Sdk::SdkLocator::Publisher().SubscribeRewardedVideoAvailability(
        [self](bool available)
        {
            if (ButtonRV* owner = self.Get())
                owner->OnRewardedVideoLoadComplete(available);
        });
    isInitialized = true;
}

void ButtonRV::OnDestroy()
{
    isInitialized = false;
    onRVLoaded.Clear();
    onRVCompleted.Clear();
    // An id of 0 means there is no subscription to end. The locator is asked first because the SDK
    // may already be uninstalled when the button goes.
    if (m_availability != 0 && Platform::Sdk::SdkLocator::IsInstalled())
        Platform::Sdk::SdkLocator::Publisher().UnsubscribeRewardedVideoAvailability(m_availability);
    m_availability = 0;
}

void ButtonRV::OnPointerClick(const Platform::PointerEventData& _event)
{
    // Tested here as well as in the base: the base call would merely skip its event, and the video
    // would still be requested.
    if (!button.Get() || !IsInteractable())
        return;
    ButtonHandler::OnPointerClick(_event);
    ShowRewardedVideo();
}

void ButtonRV::ShowRewardedVideo()
{
    // The number identifies this request. The first video is 1 and its answer moves m_video to 2,
    // so a repeated report carrying 1 is dropped, as is the answer to a video overtaken by a newer
    // request.
    const uint32_t video = ++m_video;
    Platform::Handle<ButtonRV> self(this);
    Platform::Sdk::SdkLocator::Publisher().ShowRewardedVideo(
        [self, video](bool completed)
        {
            ButtonRV* owner = self.Get();
            if (!owner || owner->m_video != video)
                return;
            // Must come before the outcome is passed on: if a listener asks for another video, a
            // later increment would make that one's answer look outdated.
            ++owner->m_video; // answered: a second report of the same video is ignored
            owner->OnRewardedVideoCompleted(completed);
        },
        std::string(Placement()));
}

void ButtonRV::OnRewardedVideoLoadComplete(bool _isLoaded)
{
    if (isInitialized)
        onRVLoaded.Invoke(_isLoaded);
}

void ButtonRV::OnRewardedVideoCompleted(bool completed)
{
    if (!isInitialized)
        return;
    const std::string_view placement = Placement();
    if (placement != "RvButtonStartBoost" && placement != "RvButonSkip" && placement != "RvButtonMultiplier")
        Platform::Sdk::SdkLocator::Analytics().DesignEvent("Ads:RV:Other");
    onRVCompleted.Invoke(completed);
}
} // namespace Quenlo::Visual::UI::Button
