#pragma once
// A self-contained rewarded-video button: a tap plays a video placed under the button's class
// name, or, with none ready, tells the player "Not ready yet" and asks the SDK nothing.
#include "Assets/Quenlo/Visual/UI/Button/ButtonHandler.h"

#include <cstdint>
#include <string_view>

namespace QuenloPackages::Tech::UI
{
class RVButton : public Quenlo::Visual::UI::Button::ButtonHandler
{
public:
    static constexpr const char* NotReadyMessage = "Not ready yet";

    void OnPointerClick(const Platform::PointerEventData& _event) override;
    virtual void OnRewardedVideoCompleted(bool _Completed) = 0;
    /// The placement: the class's full name.
    virtual std::string_view Placement() const = 0;

private:
    uint32_t m_video = 0;
};
} // namespace QuenloPackages::Tech::UI
