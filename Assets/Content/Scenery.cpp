/*
 * Turns a scenery description into numbers that can be drawn: silhouettes as point lists, heights
 * between those points and sky colours between the stops. Outline picks a generator by shape, and
 * HeightAt then reads its points from left to right. The variation comes from Hash01, which
 * depends on nothing but seed and index, so the same description gives the same picture on every
 * run. The functions keep no state between calls.
 */
#include "Assets/Content/Scenery.h"

#include <algorithm>
#include <cmath>

namespace Scenery
{
namespace
{
using Platform::Math::Pi;

using Platform::Vector2;

// Soft crests: a few long waves, summed.
std::vector<Vector2> HillsOutline(uint32_t seed)
{
    std::vector<Vector2> points;
    // Phases of up to 6 radians, almost a full turn, so another seed shifts the three waves
    // against each other.
    const float p1 = Hash01(seed, 1) * 6.f, p2 = Hash01(seed, 2) * 6.f, p3 = Hash01(seed, 3) * 6.f;
    constexpr int Samples = 120;
    for (int i = 0; i <= Samples; ++i)
    {
        const float u = float(i) / Samples;
        const float h = 0.55f + 0.22f * std::sin(u * 2.f * Pi * 2.f + p1) +
                        0.15f * std::sin(u * 2.f * Pi * 5.f + p2) +
                        0.08f * std::sin(u * 2.f * Pi * 11.f + p3);
        points.push_back(Vector2(u, std::clamp(h, 0.05f, 1.f)));
    }
    return points;
}

// Mountains: the highest of several sharp triangles, with a little roughness on the slopes.
std::vector<Vector2> PeaksOutline(uint32_t seed)
{
    constexpr int Peaks = 14;
    std::vector<Vector2> tops;
    // Summit k stays within its own fourteenth of the width, so the summits spread over the whole
    // range. The offsets 10, 40 and 100 keep the three uses of the hash on separate indices.
    for (int k = 0; k < Peaks; ++k)
        tops.push_back(
            Vector2((float(k) + Hash01(seed, 10 + k)) / Peaks, 0.35f + 0.65f * Hash01(seed, 40 + k)));
    std::vector<Vector2> points;
    constexpr int Samples = 240;
    for (int i = 0; i <= Samples; ++i)
    {
        const float u = float(i) / Samples;
        float h = 0.08f;
        // The sides fall 9 heights per unit of u: a summit of 1 meets the 0.08 floor about 0.1 to
        // either side.
        for (const Vector2& top : tops)
            h = std::max(h, top.y - std::abs(u - top.x) * 9.f);
        h += (Hash01(seed, 100 + i) - 0.5f) * 0.03f;
        points.push_back(Vector2(u, std::clamp(h, 0.02f, 1.f)));
    }
    return points;
}

// Dunes: each crest rises slowly from the left and drops steeply on its right.
std::vector<Vector2> DunesOutline(uint32_t seed)
{
    std::vector<Vector2> points;
    constexpr int Crests = 7;
    constexpr int Samples = 210;
    for (int i = 0; i <= Samples; ++i)
    {
        const float u = float(i) / Samples;
        const float x = u * Crests;
        // At u = 1, x is 7 and would open an eighth crest; the cap keeps k at 6, so f is 1 and the
        // outline ends in a trough.
        const int k = std::min(int(x), Crests - 1);
        const float f = x - float(k);
        const float top = 0.55f + 0.45f * Hash01(seed, k);
        // A quarter sine up to f = 0.8, then a straight drop: f = 0.9 gives a rise of 0.5.
        const float rise = f < 0.8f ? std::sin(f / 0.8f * Pi * 0.5f) : 1.f - (f - 0.8f) / 0.2f;
        points.push_back(Vector2(u, std::clamp(0.15f + (top - 0.15f) * rise, 0.05f, 1.f)));
    }
    return points;
}

// Steps: flat tops of random widths and heights, with vertical sides; `gaps` leaves low ground
// between some of them.
std::vector<Vector2> StepsOutline(uint32_t seed, float minWidth, float maxWidth, float gaps, bool antennas)
{
    std::vector<Vector2> points;
    float u = 0.f;
    float low = 0.04f;
    points.push_back(Vector2(0.f, low));
    // Ends because a step is at least minWidth wide, which must be above zero, and because the
    // last end is cut to exactly 1. Three hash indices per step keep width, gap and height
    // independent.
    for (uint32_t k = 0; u < 1.f; ++k)
    {
        const float width = minWidth + (maxWidth - minWidth) * Hash01(seed, 3 * k);
        const bool gap = Hash01(seed, 3 * k + 1) < gaps;
        const float h = gap ? low : 0.3f + 0.7f * Hash01(seed, 3 * k + 2);
        const float end = std::min(u + width, 1.f);
        points.push_back(Vector2(u, h));
        if (antennas && !gap && h > 0.8f)
        {
            const float mid = (u + end) * 0.5f;
            points.push_back(Vector2(mid - 0.001f, h));
            // The spike is 0.002 wide and capped at full height: a block at 0.95 gets one reaching
            // 1, not 1.07.
            points.push_back(Vector2(mid - 0.001f, std::min(h + 0.12f, 1.f)));
            points.push_back(Vector2(mid + 0.001f, std::min(h + 0.12f, 1.f)));
            points.push_back(Vector2(mid + 0.001f, h));
        }
        points.push_back(Vector2(end, h));
        u = end;
    }
    points.push_back(Vector2(1.f, low));
    return points;
}

// Treetops: narrow cones standing on a gently rolling ground.
std::vector<Vector2> ForestOutline(uint32_t seed)
{
    std::vector<Vector2> points;
    constexpr int Trees = 90;
    for (int k = 0; k < Trees; ++k)
    {
        const float u0 = float(k) / Trees, u1 = float(k + 1) / Trees;
        const float ground = 0.35f + 0.15f * std::sin(u0 * 2.f * Pi * 2.f + Hash01(seed, 0) * 6.f);
        const float tip = std::min(ground + 0.35f + 0.3f * Hash01(seed, k + 1), 1.f);
        points.push_back(Vector2(u0, ground));
        points.push_back(Vector2((u0 + u1) * 0.5f, tip));
    }
    // The loop places left feet and tips, so the right edge needs a point of its own.
    points.push_back(Vector2(1.f, 0.4f));
    return points;
}
} // namespace

float Hash01(uint32_t seed, uint32_t index)
{
    uint32_t h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float(h & 0xFFFFFFu) / float(0x1000000u);
}

Platform::Color Mix(const Platform::Color& a, const Platform::Color& b, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    return Platform::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                           a.a + (b.a - a.a) * t};
}

std::vector<Vector2> Outline(const Range& range)
{
    switch (range.shape)
    {
    case Shape::Hills:
        return HillsOutline(range.seed);
    case Shape::Peaks:
        return PeaksOutline(range.seed);
    case Shape::Dunes:
        return DunesOutline(range.seed);
    case Shape::Mesas:
        return StepsOutline(range.seed, 0.03f, 0.09f, 0.55f, false);
    case Shape::City:
        return StepsOutline(range.seed, 0.008f, 0.022f, 0.08f, true);
    case Shape::Forest:
        break;
    }
    return ForestOutline(range.seed);
}

float HeightAt(const std::vector<Vector2>& outline, float u)
{
    if (outline.empty())
        return 0.f;
    if (u <= outline.front().x)
        return outline.front().y;
    // The first point at or beyond u closes the segment, so a.x < u <= b.x.
    for (size_t i = 1; i < outline.size(); ++i)
        if (u <= outline[i].x)
        {
            const Vector2 a = outline[i - 1], b = outline[i];
            // A vertical side: the higher of its two ends, so towers keep their sharp edges.
            if (b.x - a.x < 1e-5f)
                return std::max(a.y, b.y);
            return a.y + (b.y - a.y) * (u - a.x) / (b.x - a.x);
        }
    return outline.back().y;
}

Platform::Color SkyAt(const Look& look, float elevation)
{
    if (look.sky.empty())
        return Platform::Color{0.5f, 0.7f, 0.9f, 1.f};
    if (elevation <= look.sky.front().elevation)
        return look.sky.front().color;
    // Stops must rise in elevation. The previous stop was already found to lie below the elevation
    // asked for, so the divisor is above zero even where two stops share one elevation.
    for (size_t i = 1; i < look.sky.size(); ++i)
        if (elevation <= look.sky[i].elevation)
        {
            const SkyStop& a = look.sky[i - 1];
            const SkyStop& b = look.sky[i];
            return Mix(a.color, b.color, (elevation - a.elevation) / (b.elevation - a.elevation));
        }
    return look.sky.back().color;
}
} // namespace Scenery
