#pragma once
// A button that plays a rewarded video: a tap raises the click and asks the publisher SDK for a
// video placed under the button's class name; the SDK's availability and the video's outcome are
// passed on to the scene through onRVLoaded and onRVCompleted. Each video is answered once, and
// only while the button exists: the SDK subscription ends with the button, and a late outcome
// finds no button.
#include "Assets/Quenlo/Visual/UI/Button/ButtonHandler.h"
#include "Platform/Sdk/SubscriptionId.h"

#include <cstdint>
#include <string_view>

namespace Quenlo::Visual::UI::Button
{
using UnityEventBool = Platform::Delegate<bool>;

class ButtonRV : public ButtonHandler
{
public:
    UnityEventBool onRVLoaded;
    UnityEventBool onRVCompleted;
    bool isInitialized = false;

    void OnPointerClick(const Platform::PointerEventData& _event) override;
    virtual void OnRewardedVideoLoadComplete(bool _isLoaded);
    virtual void OnRewardedVideoCompleted(bool completed);

    void Start() override;
    void OnDestroy() override;

    /// The placement the video is asked under: the class's full name.
    virtual std::string_view Placement() const = 0;

protected:
    /// Asks the SDK for a video; its outcome reaches OnRewardedVideoCompleted once.
    void ShowRewardedVideo();

private:
    Platform::Sdk::SubscriptionId m_availability = 0;
    /// The latest video asked for; an earlier one's outcome is not answered.
    uint32_t m_video = 0;
};
} // namespace Quenlo::Visual::UI::Button
