/*
 * Gives drawable UI elements their shared parts: the screen rectangle, the canvas, and the blended
 * colour and quads from which a subclass builds its mesh.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Canvas.h"

namespace Platform
{
UiRect Graphic::ScreenRect() const
{
    const RectTransform* rt = GetGameObject().GetComponent<RectTransform>();
    return rt ? rt->ScreenRect() : UiRect{};
}

Canvas* Graphic::GetCanvas() const
{
    return GetGameObject().GetComponentInParent<Canvas>();
}

Vector4 Graphic::FinalColor(float alpha) const
{
    // The factors multiply: a colour alpha of 0.5, a tint alpha of 0.5 and `alpha` 1 give 0.25.
    return Vector4(m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b,
                   m_color.a * m_tint.a * alpha);
}

void Graphic::AddQuad(Mesh& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                      const Vector4& color)
{
    const Vector3 n(0.f, 0.f, -1.f);
    // The index of the first corner; the triangles below rely on the next three vertices following
    // it directly.
    const uint32_t base = mesh.AddVertex({Vector3(min.x, min.y, 0.f), n, uvMin, color});
    mesh.AddVertex({Vector3(max.x, min.y, 0.f), n, Vector2(uvMax.x, uvMin.y), color});
    mesh.AddVertex({Vector3(max.x, max.y, 0.f), n, uvMax, color});
    mesh.AddVertex({Vector3(min.x, max.y, 0.f), n, Vector2(uvMin.x, uvMax.y), color});
    mesh.AddTriangle(base, base + 1, base + 2, n);
    mesh.AddTriangle(base, base + 2, base + 3, n);
}
} // namespace Platform
