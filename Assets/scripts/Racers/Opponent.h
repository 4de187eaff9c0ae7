#pragma once
// The bot's runner; its own behaviour comes with the player and opponent racers.
#include "Assets/scripts/Racers/Racer.h"

class Opponent : public Racer
{
};
