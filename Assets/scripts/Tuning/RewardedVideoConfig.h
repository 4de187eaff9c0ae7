#pragma once
// Which rewarded-video offers one cohort sees.
class RewardedVideoConfig
{
public:
    bool activeMainMenuViewRv = true;
    bool activeVictoryViewRv = true;
    bool activeFailureViewRv = true;
    bool activeGameModeViewRv = false;

    bool operator==(const RewardedVideoConfig&) const = default;
};
