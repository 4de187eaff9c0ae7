/*
 * A video reported as not completed passes without even a log entry.
 */
#include "Assets/scripts/UI/RVBTN_Revive.h"

#include "Platform/Core/Log.h"

void RVBTN_Revive::OnRewardedVideoCompleted(bool _Completed)
{
    if (_Completed)
        Platform::Log::Info("REVIVE");
}
