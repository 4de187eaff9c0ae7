#pragma once
// A perspective camera looking along its transform's +Z. Screen points are pixels from the
// bottom-left corner of the screen; their z is the depth along the camera's forward axis.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Ray.h"

namespace Platform
{
class Camera final : public Component
{
public:
    /// The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();

    float FieldOfView() const { return m_fieldOfView; }
    /// Vertical field of view in degrees, kept within 1..179.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_near; }
    float FarClipPlane() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& c) { m_background = c; }
    /// Width over height of the screen.
    float Aspect() const;

    /// World to the camera's left-handed view space (x right, y up, z forward).
    Matrix4 WorldToCameraMatrix() const;
    /// View space to clip space, in GL's convention (x right, y up, depth -1..1).
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// The world point at screen (x, y) and depth z along the forward axis.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// From the near plane through the screen point (x, y).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.f)); }

    void Awake() override;
    void OnDestroy() override;

private:
    float m_fieldOfView = 60.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
    Color m_background{0.53f, 0.76f, 0.94f, 1.f};
};
} // namespace Platform
