/*
 * Raises the opportunity once a leading bot passes Z 88.9, for a finish line at 100.
 */
#include "Assets/scripts/Race/OpponentWin.h"

void OpponentWin::InvokeShowRv(RaceManager& _manager)
{
    if (CallEvent && !_manager.PlayerLeads() &&
        Z(_manager.m_opponent) - _manager.m_finishLine + 15.f - 3.9f > 0.f)
        _manager.RaiseOpportunity();
}
