/*
 * Writes one log line when the video is reported as completed and stays silent when it is not.
 */
#include "Assets/QuenloPackages/Tech/UI/RVBTN_RewardMultiplier.h"

#include "Platform/Core/Log.h"

namespace QuenloPackages::Tech::UI
{
void RVBTN_RewardMultiplier::OnRewardedVideoCompleted(bool _Completed)
{
    if (_Completed)
        Platform::Log::Info("[RV BUTTON] Multiply Reward");
}
} // namespace QuenloPackages::Tech::UI
