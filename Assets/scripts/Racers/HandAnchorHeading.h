#pragma once
// Keeps the hand anchor heading where the runner does, whatever pose the arm is in, after the
// animation of every frame: taps are aimed against the anchor's heading, and an arm at rest
// (after a stun, held at a door) would point it at the ground and turn every tap away.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

class HandAnchorHeading : public Platform::Component
{
public:
    /// The runner's model, whose heading the anchor keeps; scene data.
    Platform::Handle<Platform::Transform> runner;

    void LateUpdate() override
    {
        if (const Platform::Transform* heading = runner.Get())
            GetTransform().SetRotation(heading->Rotation());
    }
};
