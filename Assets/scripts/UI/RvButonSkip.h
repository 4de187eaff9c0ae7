#pragma once
// The lose screen's offer to skip the level: a watched video opens the skin-progress pop-up, and
// its close moves the saved level on by one and rebuilds the race there.
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"

class RvButonSkip : public Quenlo::Visual::UI::Button::ButtonRV
{
public:
    Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback> m_RvVisualFeedback;

    void Awake() override;
    /// The lose screen shows: offered exactly when the failure offer is on.
    void Init();
    void OnRewardedVideoCompleted(bool completed) override;
    std::string_view Placement() const override { return "RvButonSkip"; }

private:
    void SkipLevel();
};
