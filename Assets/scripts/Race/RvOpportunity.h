#pragma once
// One way of noticing that the bot is clearly winning; evaluated every frame of a race. The
// shared CallEvent keeps the attack offer to once per race.
#include "Assets/scripts/Race/RaceManager.h"

class RaceManager::RvOpportunity
{
public:
    /// True while the attack offer may still be raised in this race.
    static inline bool CallEvent = true;

    virtual ~RvOpportunity() = default;
    virtual void InvokeShowRv(RaceManager& _manager) = 0;

protected:
    /// Z of a racer, or 0 for none.
    static float Z(const Platform::Handle<Racer>& _racer);
};
