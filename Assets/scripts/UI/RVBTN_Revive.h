#pragma once
// The offer to play on after a crash for a video; no screen holds it yet. A watched video only
// logs "REVIVE".
#include "Assets/QuenloPackages/Tech/UI/RVButton.h"

class RVBTN_Revive : public QuenloPackages::Tech::UI::RVButton
{
public:
    void OnRewardedVideoCompleted(bool _Completed) override;
    std::string_view Placement() const override { return "RVBTN_Revive"; }
};
