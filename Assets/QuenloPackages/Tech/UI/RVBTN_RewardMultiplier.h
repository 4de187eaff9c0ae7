#pragma once
// The toolkit's sample rewarded-video button; it only logs a watched video.
#include "Assets/QuenloPackages/Tech/UI/RVButton.h"

namespace QuenloPackages::Tech::UI
{
class RVBTN_RewardMultiplier : public RVButton
{
public:
    void OnRewardedVideoCompleted(bool _Completed) override;
    std::string_view Placement() const override { return "QuenloPackages.Tech.UI.RVBTN_RewardMultiplier"; }
};
} // namespace QuenloPackages::Tech::UI
