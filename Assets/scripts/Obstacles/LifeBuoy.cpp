/*
 * Both durations come from the tables' Bouee entries, in place of the base's Default.
 */
#include "Assets/scripts/Obstacles/LifeBuoy.h"

float LifeBuoy::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.Bouee;
}

float LifeBuoy::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.Bouee;
}
