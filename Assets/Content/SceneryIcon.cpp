#include "Assets/Content/SceneryIcon.h"

#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SceneryIcon
{
namespace
{
using Platform::Color;
using namespace Scenery;

// The icon shows the view down the tracks: the horizon a third of the way up, bearings across
// ±HalfBearing and elevations up to TopElevation, a little wider and taller than the race camera's.
constexpr float Horizon = 0.34f;
constexpr float HalfBearing = 40.f;
constexpr float TopElevation = 14.f;
constexpr float Corner = 22.f;
constexpr float DegToRad = 3.14159265f / 180.f;

float ElevationOf(float height, float distance)
{
    return std::atan((height - EyeY) / distance) / DegToRad;
}

// Rows from the bottom: v in 0..1 to an elevation above the horizon (the water is below it).
float ElevationAtRow(float v)
{
    return (v - Horizon) / (1.f - Horizon) * TopElevation;
}

float RowOfElevation(float elevation)
{
    return Horizon + elevation / TopElevation * (1.f - Horizon);
}

Color Over(const Color& under, const Color& over, float alpha)
{
    return Mix(under, Color{over.r, over.g, over.b, under.a}, alpha);
}

// How far (x, y) lies inside the rounded square's border, in pixels; negative outside.
float Inside(float x, float y)
{
    const float n = static_cast<float>(Size);
    const float dx = std::max(Corner - x, x - (n - Corner));
    const float dy = std::max(Corner - y, y - (n - Corner));
    if (dx > 0.f && dy > 0.f)
        return Corner - std::sqrt(dx * dx + dy * dy);
    return std::min(std::min(x, n - x), std::min(y, n - y));
}
} // namespace

std::shared_ptr<Platform::Sprite> Paint(const Look& look)
{
    auto texture = std::make_shared<Platform::Texture>(Size, Size, std::string("Icon") + look.name);
    // The row each range's outline reaches in each column, worked out once per column.
    std::vector<std::vector<float>> tops(look.ranges.size(), std::vector<float>(Size));
    std::vector<std::vector<float>> heights(look.ranges.size(), std::vector<float>(Size));
    for (size_t i = 0; i < look.ranges.size(); ++i)
    {
        const Range& range = look.ranges[i];
        const std::vector<Platform::Vector2> outline = Outline(range);
        for (int x = 0; x < Size; ++x)
        {
            const float bearing = ((static_cast<float>(x) + 0.5f) / Size - 0.5f) * 2.f * HalfBearing;
            // The range spans ±(0.85 × its distance) across, as in the scene.
            const float across = std::tan(bearing * DegToRad) / (2.f * 0.85f) + 0.5f;
            heights[i][size_t(x)] = HeightAt(outline, across);
            tops[i][size_t(x)] =
                RowOfElevation(ElevationOf(SurfaceY + heights[i][size_t(x)] * range.height, range.distance));
        }
    }

    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            const float u = (static_cast<float>(x) + 0.5f) / Size;
            const float v = (static_cast<float>(y) + 0.5f) / Size;
            const float bearing = (u - 0.5f) * 2.f * HalfBearing;
            const float elevation = ElevationAtRow(v);
            Color c = SkyAt(look, elevation);

            if (look.stars > 0 && Hash01(901, static_cast<uint32_t>(y * Size + x)) < 0.012f &&
                elevation > 2.f)
                c = Color{1.f, 1.f, 0.95f, 1.f};
            if (look.hasOrb)
            {
                const Orb& orb = look.orb;
                // In pixels: the icon squeezes bearings more than elevations, a disc stays round.
                const float du = (bearing - orb.bearing) / (2.f * HalfBearing) * Size;
                const float dv = (elevation - orb.elevation) / TopElevation * (1.f - Horizon) * Size;
                const float d = std::sqrt(du * du + dv * dv);
                const float r = 4.f + orb.radius * 3.f;
                c = Over(c, orb.glow, std::clamp(1.f - d / (r * 3.f), 0.f, 1.f) * orb.glow.a);
                float disc = std::clamp(r - d + 0.5f, 0.f, 1.f);
                if (orb.crescent)
                {
                    const float cu = du - r * 0.45f, cv = dv - r * 0.2f;
                    disc *= std::clamp(std::sqrt(cu * cu + cv * cv) - r * 0.85f, 0.f, 1.f);
                }
                c = Over(c, orb.color, disc);
            }
            for (size_t i = 0; i < look.ranges.size(); ++i)
            {
                const Range& range = look.ranges[i];
                const float h = heights[i][size_t(x)];
                const float topRow = tops[i][size_t(x)];
                if (v <= topRow)
                {
                    const float t =
                        std::clamp((v - Horizon) / std::max(topRow - Horizon, 1e-3f), 0.f, 1.f) * h;
                    c = Mix(range.base, range.top, t);
                    if (range.windows && (x % 3 == 1) && (y % 4 == 1) && v < topRow - 0.02f &&
                        Hash01(range.seed + 77u, static_cast<uint32_t>(y * Size + x)) < 0.45f)
                        c = Color{1.f, 0.86f, 0.45f, 1.f};
                }
            }
            if (v < Horizon)
            {
                const float t = std::sqrt(v / Horizon);
                c = Mix(look.nearSurface, look.farSurface, t);
                if (look.water && (y % 5 == 2) && Hash01(902, static_cast<uint32_t>(y * Size + x / 6)) < 0.3f)
                    c = Over(c, look.glint, 0.45f);
            }
            // A darker rim gives the picture an edge on the white card.
            const float inside = Inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            c = Mix(c, Color{0.1f, 0.12f, 0.2f, 1.f}, (1.f - std::clamp(inside - 3.f, 0.f, 1.f)) * 0.55f);
            c.a = std::clamp(inside + 0.5f, 0.f, 1.f);
            texture->SetPixel(x, y, c);
        }
    return Platform::Sprite::Create(texture, std::string("Icon") + look.name);
}
} // namespace SceneryIcon
