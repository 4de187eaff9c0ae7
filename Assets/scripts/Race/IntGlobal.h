/*
 * A shared 32-bit integer that starts at 0.
 */
#pragma once
#include "Assets/scripts/Race/GlobalVariable.h"

#include <cstdint>

class IntGlobal : public GlobalVariable<int32_t>
{
};
