#pragma once
// A box collider: `Size()` is the full size along the local axes (1, 1, 1 by default).
// Size components that are zero or negative are a scene mistake: they are logged and the
// absolute value is used, at least 0.001.
#include "Platform/Physics/Collider.h"

namespace Platform
{
class BoxCollider final : public Collider
{
public:
    Vector3 Size() const { return m_size; }
    void SetSize(const Vector3& size);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float InnerRadius(const Vector3& scale) const override;

protected:
    Platform::Bounds ShapeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                 const Vector3& scale) const override;

private:
    Vector3 m_size{1.f};
};
} // namespace Platform
