#pragma once
// The six planes of a camera's view volume in world space, for skipping what it cannot see.
#include "Platform/Core/Math.h"

namespace Platform
{
class Frustum
{
public:
    /// From a projection times view matrix with a -1..1 depth range.
    explicit Frustum(const Matrix4& viewProjection);

    /// False only when the box `min..max`, in the space `model` maps to the world, lies wholly
    /// outside one plane (a box near a corner may still be kept).
    bool MayShow(const Vector3& min, const Vector3& max, const Matrix4& model) const;

private:
    Vector4 m_planes[6]; // xyz inward normal, w offset: inside where dot(n, p) + w >= 0
};
} // namespace Platform
