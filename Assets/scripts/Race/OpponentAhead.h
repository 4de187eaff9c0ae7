#pragma once
// The bot has led continuously for more than 10 seconds.
#include "Assets/scripts/Race/RvOpportunity.h"

class OpponentAhead : public RaceManager::RvOpportunity
{
public:
    static constexpr float LeadSeconds = 10.f;

    /// Seconds the bot has led; kept between races (reset only on an evaluated frame).
    float m_currentTime = 0.f;

    void InvokeShowRv(RaceManager& _manager) override;
};
