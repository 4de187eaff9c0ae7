#pragma once
// The menu's offer of a start boost: a watched video gives the player the fever ball for this
// race and widens every target's perfect zone. Offered from level 2 on while a video is ready.
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"
#include "Assets/scripts/Race/BoolEvent.h"

#include <memory>

class RvButtonStartBoost : public Quenlo::Visual::UI::Button::ButtonRV
{
public:
    /// The player's fever-ball channel; scene data.
    std::shared_ptr<BoolEvent> m_viewRVEvent;
    Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback> m_RvVisualFeedback;

    void Awake() override;
    /// The menu shows: offered exactly when a video is ready, the menu offer is on and the level is above 1.
    void Init();
    void OnPointerClick(const Platform::PointerEventData& _event) override;
    void OnRewardedVideoCompleted(bool completed) override;
    std::string_view Placement() const override { return "RvButtonStartBoost"; }
};
