#pragma once
// The bot leads and is within 11.1 of the player's finish line Z.
#include "Assets/scripts/Race/RvOpportunity.h"

class OpponentWin : public RaceManager::RvOpportunity
{
public:
    void InvokeShowRv(RaceManager& _manager) override;
};
