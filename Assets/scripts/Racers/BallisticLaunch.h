#pragma once
// The launch velocity that lands a ball, under gravity alone, on a point away from the hand.
#include "Platform/Core/Math.h"

class BallisticLaunch
{
public:
    /// The velocity reaching `_deltaPos3D` from the hand with the least energy raised by
    /// `_extraEnergy` (its magnitude counts), on the lower arc or the higher one. A point straight
    /// above or below the hand is thrown at straight up (or dropped onto, when below).
    static Platform::Vector3 Velocity(const Platform::Vector3& _deltaPos3D, float _extraEnergy, bool _lowArc);
};
