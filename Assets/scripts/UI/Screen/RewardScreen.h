#pragma once
// The reward screen after a win; only the reward amount is here, showing and collecting come
// with the screens.
#include "Assets/Quenlo/Pattern/SingletonMB.h"

#include <cstdint>

class RewardScreen : public Quenlo::Pattern::SingletonMB<RewardScreen>
{
public:
    /// The reward shown.
    int32_t m_rewardValue = 0;

    void EarnCoinsAmount(int32_t _rewardValue) { m_rewardValue = _rewardValue; }
};
