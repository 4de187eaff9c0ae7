#pragma once
// The base of every obstacle; only what the game master reads is here, the rest comes with
// the obstacle base.
#include "Platform/Core/Component.h"

class Obstacle : public Platform::Component
{
public:
    /// Whether a perfect hit on this obstacle's targets counts for the perfect rewards.
    virtual bool HasPerfectHit() const { return true; }
};
