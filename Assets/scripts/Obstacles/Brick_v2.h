#pragma once
// One brick of the newer brick walls: a runner it touches is knocked down for a fixed short
// stun, unless it is invulnerable.
#include "Platform/Core/Component.h"

namespace Platform
{
class Collision;
}

class Brick_v2 : public Platform::Component
{
public:
    static constexpr float DizzyDuration = 1.f;
    static constexpr float InvulnerableDuration = 1.5f;

    void OnCollisionEnter(const Platform::Collision& collision) override;
};
