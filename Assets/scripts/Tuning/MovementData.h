#pragma once
// A racer's movement tuning (one asset per racer variant). Shared by reference and never
// modified after loading; the five owned records are parts of it.
#include "Assets/scripts/Tuning/Boost.h"
#include "Assets/scripts/Tuning/FinishMode.h"
#include "Assets/scripts/Tuning/Invulnerability.h"
#include "Assets/scripts/Tuning/Speeder.h"
#include "Assets/scripts/Tuning/Stun.h"

namespace Game::Data
{
class MovementData
{
public:
    /// Forward running speed, world units per second.
    float BaseSpeed = 6.f;
    ::Game::Data::Speeder Speeder;
    /// Carried by the record; a dizzy racer moves with its conveyor contribution only.
    float StunVelocity = 0.f;
    ::Game::Data::Stun StunDuration;
    ::Game::Data::Invulnerability InvulnerabilityDuration;
    ::Game::Data::Boost Boost;
    ::Game::Data::FinishMode FinishMode;

    template <class V> void Fields(V& v)
    {
        v.Field("BaseSpeed", BaseSpeed, 0.f);
        v.Record("Speeder", Speeder);
        v.Field("StunVelocity", StunVelocity);
        v.Record("StunDuration", StunDuration);
        v.Record("InvulnerabilityDuration", InvulnerabilityDuration);
        v.Record("Boost", Boost);
        v.Record("FinishMode", FinishMode);
    }
};
} // namespace Game::Data
