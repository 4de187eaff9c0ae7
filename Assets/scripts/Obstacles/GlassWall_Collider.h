#pragma once
// On the intact glass: a ball thrown hard against it shatters the wall.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class GlassWall;

class GlassWall_Collider : public Platform::Component
{
public:
    /// A ball strictly faster than this shatters the glass.
    static constexpr float BreakingSpeed = 1.f;

    Platform::Handle<GlassWall> wall; // scene data

    void OnCollisionEnter(const Platform::Collision& collision) override;
};
