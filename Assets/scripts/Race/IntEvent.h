/*
 * Event channel whose listeners receive one 32-bit signed integer.
 */
#pragma once
#include "Assets/scripts/Race/GeneralEvent.h"

#include <cstdint>

class IntEvent : public GeneralEvent<int32_t>
{
};
