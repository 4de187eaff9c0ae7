#pragma once
// The zone just in front of the intact glass: tells the wall of every racer that enters it.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class GlassWall;

class GlassWall_Trigger : public Platform::Component
{
public:
    Platform::Handle<GlassWall> wall; // scene data

    void OnTriggerEnter(Platform::Collider& other) override;
};
