/*
 * Turns an image's rectangle into triangles. Populate works out the colour and the sprite's part
 * of the texture, then picks one of four shapes: nine slices, one whole quad, a quad cut short
 * along one axis, or a fan around the centre. Partial fills cut the texture along with the shape,
 * so the picture is uncovered and not squeezed.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void Image::PopulateSliced(Mesh& mesh, const UiRect& r, const Vector4& color, float scaleFactor) const
{
    const Vector4 uvr = m_sprite->UvRect();
    // Kept above 0 because the border's texture coordinates are divided by it.
    const Vector2 pixels = glm::max(m_sprite->PixelSize(), Vector2(1e-6f));
    const Vector4 b = m_sprite->Border(); // left, bottom, right, top
    // Border widths on screen, shrunk together where the rectangle is too small for both.
    Vector2 low = Vector2(b.x, b.y) * m_borderScale * scaleFactor;
    Vector2 high = Vector2(b.z, b.w) * m_borderScale * scaleFactor;
    const Vector2 size = r.Size();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float both = low[axis] + high[axis];
        if (both > size[axis] && both > 0.f)
        {
            // Borders of 30 and 30 on a width of 40 get k = 40 / 60, so each becomes 20 and the
            // two meet without crossing.
            const float k = std::max(0.f, size[axis]) / both;
            low[axis] *= k;
            high[axis] *= k;
        }
    }
    const float xs[4] = {r.min.x, r.min.x + low.x, r.max.x - high.x, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + low.y, r.max.y - high.y, r.max.y};
    // Texture cuts use the sprite's own border, not the shrunk screen width: 24 pixels of a
    // 96-pixel sprite is a quarter of its texture range, however wide the corner is drawn.
    const float us[4] = {uvr.x, uvr.x + uvr.z * b.x / pixels.x, uvr.x + uvr.z * (1.f - b.z / pixels.x),
                         uvr.x + uvr.z};
    const float vs[4] = {uvr.y, uvr.y + uvr.w * b.y / pixels.y, uvr.y + uvr.w * (1.f - b.w / pixels.y),
                         uvr.y + uvr.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // Slices without width or height are left out, such as the sides of a sprite with no
            // border.
            if ((x == 1 && y == 1 && !m_fillCenter) || xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            AddQuad(mesh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), Vector2(us[x], vs[y]),
                    Vector2(us[x + 1], vs[y + 1]), color);
        }
}

void Image::Populate(Mesh& mesh, const UiRect& r, float alpha, float scaleFactor) const
{
    const Vector4 color = FinalColor(alpha);
    const Vector4 uvr = m_sprite ? m_sprite->UvRect() : Vector4(0.f, 0.f, 1.f, 1.f);
    const Vector2 uvMin(uvr.x, uvr.y), uvMax(uvr.x + uvr.z, uvr.y + uvr.w);
    // Texture coordinate of a screen point, by its fraction of the full rectangle; the size is
    // floored so that an empty rectangle doesn't divide by 0.
    auto uvAt = [&](Vector2 p)
    {
        const Vector2 size = glm::max(r.Size(), Vector2(1e-6f));
        return uvMin + (uvMax - uvMin) * ((p - r.min) / size);
    };
    if (m_type == Type::Sliced && m_sprite)
    {
        PopulateSliced(mesh, r, color, scaleFactor);
        return;
    }
    // Also reached by a sliced image without a sprite, which has no borders to cut by.
    if (m_type != Type::Filled)
    {
        AddQuad(mesh, r.min, r.max, uvMin, uvMax, color);
        return;
    }
    if (m_fillAmount <= 0.f)
        return;
    if (m_fillMethod != FillMethod::Radial360)
    {
        const int axis = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 lo = r.min, hi = r.max;
        // A width of 200 at 0.25 gives 50: origin 0 keeps the left 50 pixels, any other origin the
        // right 50.
        const float length = (r.max[axis] - r.min[axis]) * m_fillAmount;
        if (m_fillOrigin == 0)
            hi[axis] = r.min[axis] + length;
        else
            lo[axis] = r.max[axis] - length;
        AddQuad(mesh, lo, hi, uvAt(lo), uvAt(hi), color);
        return;
    }
    // Radial: a fan from the centre to the rectangle's edge, starting at the origin side.
    const Vector2 c = r.Center(), half = r.Size() * 0.5f;
    const float startAngles[4] = {-90.f, 0.f, 90.f, 180.f}; // bottom, right, top, left
    const float start = glm::radians(startAngles[std::clamp(m_fillOrigin, 0, 3)]);
    // Screen y points up, so growing angles run counter-clockwise and a clockwise fill needs a
    // negative sweep.
    const float sweep = glm::radians(360.f * m_fillAmount) * (m_clockwise ? -1.f : 1.f);
    // Follows a ray from the centre to the nearer of the side it meets across and the one it meets
    // up or down. With half sizes 50 and 25, angle 0 gives tx = 50 and a huge ty, so the point
    // lies 50 to the right.
    auto edgePoint = [&](float angle)
    {
        const Vector2 d(std::cos(angle), std::sin(angle));
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // A full circle takes 64 steps and a quarter 16; a tiny fill still gets 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(64.f * m_fillAmount)));
    const Vector3 n(0.f, 0.f, -1.f);
    const uint32_t centre = mesh.AddVertex({Vector3(c, 0.f), n, uvAt(c), color});
    uint32_t previous = 0;
    for (int i = 0; i <= steps; ++i)
    {
        const Vector2 p = edgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        const uint32_t v = mesh.AddVertex({Vector3(p, 0.f), n, uvAt(p), color});
        // The first edge point only opens the fan; each later one closes a triangle with the point
        // before it.
        if (i > 0)
            mesh.AddTriangle(centre, previous, v, n);
        previous = v;
    }
}
} // namespace Platform
