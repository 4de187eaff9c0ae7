/*
 * Raises the opportunity when the bot's raw Z lead exceeds 13.9.
 */
#include "Assets/scripts/Race/OpponentFarAway.h"

void OpponentFarAway::InvokeShowRv(RaceManager& _manager)
{
    if (CallEvent && Z(_manager.m_player) - Z(_manager.m_opponent) + 3.9f < -10.f)
        _manager.RaiseOpportunity();
}
