#pragma once
// Raised with the coins a collected reward credited, once its last coin has reached the counter:
// the race trace writes it down.
#include "Platform/Core/Delegate.h"

#include <cstdint>

struct RewardCredits
{
    static inline Platform::Delegate<int32_t> OnAnyRewardCredited;
};
