#include "Platform/Render/Frustum.h"

#include <cmath>

namespace Platform
{
Frustum::Frustum(const Matrix4& m)
{
    // Rows of the matrix (glm stores columns): clip-space -w <= x, y, z <= w.
    const auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 x = row(0), y = row(1), z = row(2), w = row(3);
    m_planes[0] = w + x;
    m_planes[1] = w - x;
    m_planes[2] = w + y;
    m_planes[3] = w - y;
    m_planes[4] = w + z;
    m_planes[5] = w - z;
}

bool Frustum::MayShow(const Vector3& min, const Vector3& max, const Matrix4& model) const
{
    // The box as a world-space centre and half extents (the box around the turned box).
    const Vector3 localCentre = (min + max) * 0.5f;
    const Vector3 localHalf = (max - min) * 0.5f;
    const Vector3 centre = Vector3(model * Vector4(localCentre, 1.f));
    const glm::mat3 turn(model);
    Vector3 half(0.f);
    for (int axis = 0; axis < 3; ++axis)
        half += glm::abs(turn[axis]) * localHalf[axis];
    for (const Vector4& p : m_planes)
    {
        const Vector3 n(p);
        const float reach = std::fabs(n.x) * half.x + std::fabs(n.y) * half.y + std::fabs(n.z) * half.z;
        if (glm::dot(n, centre) + p.w + reach < 0.f)
            return false;
    }
    return true;
}
} // namespace Platform
