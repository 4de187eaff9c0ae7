#pragma once
// A door whose animation raises or lowers a bridge instead of a leaf; it knocks racers down for
// its own durations.
#include "Assets/scripts/Obstacles/Door.h"

class Bridge : public Door
{
public:
    float GetDizzyTime(const Game::Data::MovementData& _data) const override
    {
        return _data.StunDuration.Bridge;
    }
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override
    {
        return _data.InvulnerabilityDuration.Bridge;
    }
};
