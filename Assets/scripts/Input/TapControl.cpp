#include "Assets/scripts/Input/TapControl.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/PhysicsWorld.h"

TapControl::TapControl(float _maxShootDistance)
    : m_maxShootDistance(_maxShootDistance), m_mainCamera(Platform::Camera::Main())
{
}

void TapControl::OnFingerDown()
{
    AimUnderPointer();
}

void TapControl::AimUnderPointer()
{
    const Platform::Camera* camera = m_mainCamera.Get();
    if (!camera)
    {
        Platform::Log::Warning("TapControl: no main camera to aim through");
        return;
    }
    const Platform::Ray ray = camera->ScreenPointToRay(Platform::Input::MousePosition());
    // The first hit on every layer, trigger zones included: the content keeps its zones (door
    // zones, the finish line) out of the line between the camera and the targets.
    Platform::RaycastHit hit;
    Platform::PhysicsWorld* physics = Platform::PhysicsWorld::Of(camera->GetGameObject().GetWorld());
    if (physics && physics->Raycast(ray, hit, m_maxShootDistance, Platform::Layers::AllLayers,
                                    Platform::QueryTriggerInteraction::Collide))
        m_touchPosition = hit.point;
    else
        m_touchPosition = camera->GetTransform().Position() + ray.direction * m_maxShootDistance;
}
