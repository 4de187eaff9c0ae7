/*
 * Times the bot's lead by summing frame times; passing the limit does not clear the sum, so later
 * calls raise again.
 */
#include "Assets/scripts/Race/OpponentAhead.h"

#include "Platform/Core/Time.h"

void OpponentAhead::InvokeShowRv(RaceManager& _manager)
{
    if (!CallEvent || _manager.PlayerLeads())
    {
        m_currentTime = 0.f;
        return;
    }
    m_currentTime += Platform::Time::DeltaTime();
    if (m_currentTime > LeadSeconds)
        _manager.RaiseOpportunity();
}
