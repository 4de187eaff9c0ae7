#pragma once
// Keeps a marker turned towards the camera, after the animation of every frame: its front, the
// side texts and quads show (−Z), faces the camera, so its +Z points away from it.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

class LookAtCamera : public Platform::Component
{
public:
    Platform::Handle<Platform::Transform> trans;
    /// The camera's transform; scene data.
    Platform::Handle<Platform::Transform> camTrans;

    void Awake() override { trans = Platform::Handle<Platform::Transform>(&GetTransform()); }
    void LateUpdate() override
    {
        Platform::Transform* own = trans.Get();
        if (const Platform::Transform* camera = camTrans.Get(); own && camera)
            own->LookAt(own->Position() * 2.f - camera->Position());
    }
};
