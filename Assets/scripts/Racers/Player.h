#pragma once
// The player's runner; its own behaviour comes with the player and opponent racers.
#include "Assets/scripts/Racers/Racer.h"

class Player : public Racer
{
};
