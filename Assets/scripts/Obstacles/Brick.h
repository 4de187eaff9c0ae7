#pragma once
// One brick of a brick wall: a runner it touches is knocked down with the default durations,
// even while invulnerable.
#include "Platform/Core/Component.h"

class Racer;

namespace Platform
{
class Collision;
}

class Brick : public Platform::Component
{
public:
    void OnCollisionEnter(const Platform::Collision& collision) override;

    /// The runner whose body `collision` names, or none.
    static Racer* RacerOf(const Platform::Collision& collision);
};
