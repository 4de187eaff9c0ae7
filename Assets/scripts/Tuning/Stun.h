#pragma once
// Seconds a hit keeps the racer dizzy, per obstacle kind; owned by its MovementData.
#include "Assets/scripts/Tuning/ObstacleDurations.h"

namespace Game::Data
{
class Stun : public ObstacleDurations
{
public:
    Stun() : ObstacleDurations(1.f) {}
};
} // namespace Game::Data
