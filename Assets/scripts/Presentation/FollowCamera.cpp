/*
 * Copies the x and z of the main camera onto its own object and writes back its own y. Without a
 * main camera the object stays put.
 */
#include "Assets/scripts/Presentation/FollowCamera.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"

void FollowCamera::LateUpdate()
{
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera)
        return;
    const Platform::Vector3 eye = camera->GetTransform().Position();
    Platform::Transform& own = GetTransform();
    own.SetPosition(Platform::Vector3(eye.x, own.Position().y, eye.z));
}
