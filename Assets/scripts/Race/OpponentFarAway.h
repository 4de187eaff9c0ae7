#pragma once
// The bot leads by more than 10 after the stagger.
#include "Assets/scripts/Race/RvOpportunity.h"

class OpponentFarAway : public RaceManager::RvOpportunity
{
public:
    void InvokeShowRv(RaceManager& _manager) override;
};
