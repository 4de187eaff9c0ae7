#pragma once
// How one background looks, as data: the sky's gradient, the ranges on the horizon from far to
// near, the sun or moon, stars and clouds, and the water (or the ground of a dry scenery). The
// same description builds the 3D scenery and paints its icon.
#include "Platform/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Scenery
{
/// The outline of a range along the horizon.
enum class Shape
{
    Hills,  // soft rolling crests
    Peaks,  // sharp mountains
    Dunes,  // long crests with a steep lee side
    Mesas,  // flat-topped rocks
    City,   // blocks of towers
    Forest, // pointed treetops on a gentle slope
};

/// One range: its outline, how far it stands and how high it rises (scene units), its colour at
/// the top and at the base (the base fades into the haze), and lit windows for a city.
struct Range
{
    Shape shape = Shape::Hills;
    float distance = 300.f;
    float height = 20.f;
    Platform::Color top{};
    Platform::Color base{};
    uint32_t seed = 1;
    bool windows = false;
};

/// A sun or moon: elevation and bearing in degrees (0 straight down the tracks, negative to the
/// left), radius in degrees; a crescent hides part of the disc with the sky.
struct Orb
{
    float elevation = 5.f;
    float bearing = -8.f;
    float radius = 2.f;
    Platform::Color color{};
    Platform::Color glow{};
    bool crescent = false;
};

/// A colour at an elevation above the horizon, in degrees.
struct SkyStop
{
    float elevation = 0.f;
    Platform::Color color{};
};

struct Look
{
    const char* name = "";
    /// From the horizon up.
    std::vector<SkyStop> sky;
    /// From far to near.
    std::vector<Range> ranges;
    bool hasOrb = false;
    Orb orb;
    int stars = 0;
    int clouds = 0;
    Platform::Color cloud{1.f, 1.f, 1.f, 0.8f};
    /// Water (or ground) at the foot of the tracks and at the horizon.
    Platform::Color nearSurface{};
    Platform::Color farSurface{};
    /// The improved water: deeper near colours and glints passing by.
    Platform::Color betterNear{};
    Platform::Color betterFar{};
    Platform::Color glint{1.f, 1.f, 1.f, 0.6f};
    /// A dry scenery has ground instead of water, and no water to choose.
    bool water = true;
};

/// Scene units: the water's height, and how far the sky stands from the camera.
inline constexpr float SurfaceY = -1.5f;
inline constexpr float SkyDistance = 380.f;
/// The eye height the elevations are measured from (the race camera's).
inline constexpr float EyeY = 3.7f;

/// The outline of a range as points (u across 0..1, height over 0..1), left to right.
std::vector<Platform::Vector2> Outline(const Range& range);
/// The outline's height at u (0..1).
float HeightAt(const std::vector<Platform::Vector2>& outline, float u);
/// The sky's colour at an elevation (degrees).
Platform::Color SkyAt(const Look& look, float elevation);
/// A stable pseudo-random value in 0..1 for (seed, index).
float Hash01(uint32_t seed, uint32_t index);
Platform::Color Mix(const Platform::Color& a, const Platform::Color& b, float t);
} // namespace Scenery
