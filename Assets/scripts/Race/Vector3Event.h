/*
 * Gives the event channel that carries one Vector3 a name of its own.
 */
#pragma once
#include "Assets/scripts/Race/GeneralEvent.h"
#include "Platform/Core/Math.h"

class Vector3Event : public GeneralEvent<Platform::Vector3>
{
};
