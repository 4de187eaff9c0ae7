/*
 * A shared float that starts at 0 until something writes it.
 */
#pragma once
#include "Assets/scripts/Race/GlobalVariable.h"

class GlobalFloat : public GlobalVariable<float>
{
};
