#pragma once
// On a hammer head: knocks down a runner it strikes (unless the runner is immune), then turns
// its first two colliders off, so one head knocks once. Whether they come back on is the
// template's business (its swing animation).
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

#include <vector>

namespace Platform
{
class BoxCollider;
}

class Hammer_collider : public Platform::Component
{
public:
    /// The push a struck runner takes.
    static constexpr float KnockDown = -2.f;

    /// The head's colliders; scene data, at least 2.
    std::vector<Platform::Handle<Platform::BoxCollider>> colliders;

    void OnCollisionEnter(const Platform::Collision& collision) override;
};
