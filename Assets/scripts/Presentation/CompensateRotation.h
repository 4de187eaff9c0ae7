#pragma once
// Cancels the parent's roll every frame, so a marker on a tilting object stays upright.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

class CompensateRotation : public Platform::Component
{
public:
    Platform::Handle<Platform::Transform> t;

    void Start() override { t = Platform::Handle<Platform::Transform>(GetTransform().Parent()); }
    void Update() override
    {
        if (const Platform::Transform* parent = t.Get())
            GetTransform().SetLocalEulerAngles(Platform::Vector3(0.f, 0.f, -parent->LocalEulerAngles().z));
    }
};
