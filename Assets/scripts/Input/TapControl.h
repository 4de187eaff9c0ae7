#pragma once
// Tap aiming: at touch-down the aimed point becomes the world point under the finger, the first
// solid collider met by the ray from the main camera within MaxShootDistance, or else the point
// that far along the ray from the camera.
#include "Assets/scripts/Input/InputType.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Camera.h"

class TapControl : public InputType
{
public:
    /// Takes the main camera of this moment.
    explicit TapControl(float _maxShootDistance);

    /// World point aimed at; (0, 0, 0) before the first touch.
    Platform::Vector3 TouchPosition() const { return m_touchPosition; }
    float MaxShootDistance() const { return m_maxShootDistance; }

    void OnFingerDown() override;

protected:
    /// Casts from the camera through the pointer and keeps the aimed point.
    void AimUnderPointer();

private:
    Platform::Vector3 m_touchPosition{0.f, 0.f, 0.f};
    float m_maxShootDistance = 100.f;
    Platform::Handle<Platform::Camera> m_mainCamera;
};
