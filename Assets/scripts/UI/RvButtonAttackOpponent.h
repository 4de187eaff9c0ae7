#pragma once
// The run screen's offer to attack the bot: raised by the race manager when the bot is clearly
// winning (once per race); a watched video freezes the bot.
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"
#include "Assets/scripts/Race/GeneralEvent.h"

#include <memory>

class RvButtonAttackOpponent : public Quenlo::Visual::UI::Button::ButtonRV
{
public:
    /// The attack opportunity channel; scene data.
    std::shared_ptr<GeneralEvent<>> m_eventShowRvOpportunity;
    Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback> m_RvVisualFeedback;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The run screen shows: hidden until the opportunity comes.
    void Init();
    /// The opportunity: offered with the in-race offer on, from level 2.
    void Show();
    void OnRewardedVideoCompleted(bool completed) override;
    std::string_view Placement() const override { return "RvButtonAttackOpponent"; }

private:
    bool m_subscribed = false;
};
