#pragma once
// Life buoys on the track: no switch, they knock down any runner that bumps into one
// (LifeBuoy_Collision). Target hits do nothing.
#include "Assets/scripts/Obstacles/Obstacle.h"

class LifeBuoy : public Obstacle
{
public:
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;
};
