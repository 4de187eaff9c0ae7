/*
 * Event channel with one bool, such as FinishLine's player-or-bot crossing.
 */
#pragma once
#include "Assets/scripts/Race/GeneralEvent.h"

class BoolEvent : public GeneralEvent<bool>
{
};
