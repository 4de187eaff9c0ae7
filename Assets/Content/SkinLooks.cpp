/*
 * Describes the skins as data and works out a ball's colour for a direction from its centre.
 * ColorAt blends the look's base and accent colours with the help of a repeatable hash and a cell
 * search, so a point gets the same colour each time with nothing stored. A body look is a tint for
 * the runner plus any pieces hung on named bones, with Suit adding the common torso and sleeves.
 * Balls and Bodies build their lists on first use. Asset names are derived from a look's name, so
 * renaming a look renames its assets.
 */
#include "Assets/Content/SkinLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace SkinLooks
{
namespace
{
using Platform::Color;
using Platform::Vector3;

// Gives the same value in 0..1, never 1 itself, for the same cell and salt. Unsigned arithmetic
// lets negative coordinates and overflow wrap round in a defined way.
float Hash(int x, int y, int z, uint32_t salt)
{
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(z) * 83492791u ^ salt * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

/// Distances from `p` to the nearest and second nearest of one jittered point per unit cell.
std::array<float, 2> Cells(const Vector3& p)
{
    // Floor and not a bare cast, which would round -0.3 to 0 and leave the cells around zero
    // double in width.
    const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y)),
              cz = static_cast<int>(std::floor(p.z));
    // Larger than any distance the 27 cells can give, at most 2 * sqrt(3), about 3.5, so the first
    // two points replace both.
    float first = 9.f, second = 9.f;
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int z = cz - 1; z <= cz + 1; ++z)
            {
                const Vector3 point(float(x) + Hash(x, y, z, 1), float(y) + Hash(x, y, z, 2),
                                    float(z) + Hash(x, y, z, 3));
                const float d = glm::length(point - p);
                if (d < first)
                {
                    // The old nearest moves down before it is overwritten, which keeps first <=
                    // second; the Cracks pattern relies on that difference.
                    second = first;
                    first = d;
                }
                else if (d < second)
                    second = d;
            }
    return {first, second};
}

Color Mix(const Color& a, const Color& b, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// 1 below `edge`, 0 above `edge + soft`.
float Below(float value, float edge, float soft)
{
    // `soft` must be above 0, as it is the divisor. With edge 0.3 and soft 0.06 a value of 0.33
    // gives 0.03 / 0.06 = 0.5.
    return std::clamp((edge + soft - value) / soft, 0.f, 1.f);
}

const Color Black{0.1f, 0.1f, 0.12f, 1.f};
const Color Red{0.9f, 0.14f, 0.12f, 1.f};
const Color Metal{0.74f, 0.78f, 0.84f, 1.f};
const Color White{0.96f, 0.96f, 0.98f, 1.f};
const Color Gold{1.f, 0.78f, 0.2f, 1.f};
const Color Orange{1.f, 0.55f, 0.1f, 1.f};
const Color DinoGreen{0.28f, 0.72f, 0.3f, 1.f};

/// Worn over the runner's shirt, just outside its own boxes: the torso and the sleeves in one
/// colour, so the skin recolours the runner and not only its head.
std::vector<Piece> Suit(const Color& color, std::vector<Piece> extras)
{
    std::vector<Piece> pieces = {
        {"Spine", Shape::Box, {0.34f, 0.26f, 0.22f}, color, {0.f, 0.1f, 0.f}},
        {"Chest", Shape::Box, {0.44f, 0.32f, 0.26f}, color, {0.f, 0.14f, 0.f}},
        {"LeftUpperArm", Shape::Capsule, {0.073f, 0.35f, 0.f}, color, {0.f, -0.15f, 0.f}},
        {"RightUpperArm", Shape::Capsule, {0.073f, 0.35f, 0.f}, color, {0.f, -0.15f, 0.f}},
    };
    pieces.insert(pieces.end(), extras.begin(), extras.end());
    return pieces;
}

BodyLook Runner()
{
    // A white tint multiplies by 1, so with no pieces this is the runner in its own colours.
    return BodyLook{"Runner", {1.f, 1.f, 1.f, 1.f}, {}};
}

BodyLook Ninja()
{
    // The front is +z, so the pieces centred at z = -0.16 sit on the back, just behind the suit's
    // chest, which ends at -0.13.
    return BodyLook{
        "Ninja",
        {0.9f, 0.9f, 0.95f, 1.f},
        Suit(
            {0.16f, 0.16f, 0.2f, 1.f},
            {
                {"Head", Shape::Box, {0.34f, 0.12f, 0.34f}, Black, {0.f, 0.27f, -0.01f}},
                {"Head", Shape::Box, {0.3f, 0.08f, 0.06f}, Black, {0.f, 0.085f, 0.13f}},
                {"Head", Shape::Box, {0.35f, 0.05f, 0.35f}, Red, {0.f, 0.21f, 0.f}},
                {"Head", Shape::Box, {0.04f, 0.03f, 0.24f}, Red, {-0.05f, 0.2f, -0.27f}, {-20.f, -15.f, 0.f}},
                {"Head", Shape::Box, {0.04f, 0.03f, 0.24f}, Red, {0.05f, 0.2f, -0.27f}, {-20.f, 15.f, 0.f}},
                {"Chest", Shape::Box, {0.06f, 0.75f, 0.05f}, Red, {0.f, 0.16f, -0.16f}, {0.f, 0.f, 35.f}},
                {"Chest", Shape::Box, {0.16f, 0.03f, 0.07f}, Gold, {0.13f, 0.34f, -0.16f}, {0.f, 0.f, 35.f}},
                {"Hips", Shape::Box, {0.36f, 0.06f, 0.24f}, Red, {0.f, 0.05f, 0.f}},
            })};
}

BodyLook Robot()
{
    return BodyLook{
        "Robot",
        {0.84f, 0.88f, 0.96f, 1.f},
        Suit(
            {0.6f, 0.64f, 0.7f, 1.f},
            {
                {"Head", Shape::Box, {0.36f, 0.34f, 0.36f}, Metal, {0.f, 0.15f, 0.f}},
                {"Head", Shape::Box, {0.28f, 0.07f, 0.03f}, {0.2f, 0.9f, 1.f, 1.f}, {0.f, 0.17f, 0.18f}},
                {"Head", Shape::Cylinder, {0.015f, 0.22f, 0.f}, Metal, {0.f, 0.42f, 0.f}},
                {"Head", Shape::Sphere, {0.05f, 0.f, 0.f}, Red, {0.f, 0.54f, 0.f}},
                {"Chest", Shape::Box, {0.3f, 0.3f, 0.1f}, {0.5f, 0.54f, 0.6f, 1.f}, {0.f, 0.15f, -0.17f}},
                {"Chest", Shape::Sphere, {0.035f, 0.f, 0.f}, {0.2f, 0.9f, 1.f, 1.f}, {-0.08f, 0.22f, -0.22f}},
                {"Chest", Shape::Sphere, {0.035f, 0.f, 0.f}, {0.2f, 0.9f, 1.f, 1.f}, {0.08f, 0.22f, -0.22f}},
                {"LeftUpperArm", Shape::Box, {0.17f, 0.1f, 0.17f}, Metal, {0.f, 0.f, 0.f}},
                {"RightUpperArm", Shape::Box, {0.17f, 0.1f, 0.17f}, Metal, {0.f, 0.f, 0.f}},
            })};
}

BodyLook Pirate()
{
    return BodyLook{
        "Pirate",
        {1.f, 0.94f, 0.9f, 1.f},
        Suit({0.55f, 0.13f, 0.12f, 1.f},
             {
                 {"Head", Shape::Cylinder, {0.25f, 0.03f, 0.f}, Black, {0.f, 0.3f, 0.f}},
                 {"Head", Shape::Cylinder, {0.255f, 0.012f, 0.f}, Gold, {0.f, 0.318f, 0.f}},
                 {"Head", Shape::Box, {0.26f, 0.13f, 0.22f}, Black, {0.f, 0.38f, 0.f}},
                 {"Head", Shape::Sphere, {0.03f, 0.f, 0.f}, White, {0.f, 0.39f, 0.11f}},
                 {"Head", Shape::Box, {0.07f, 0.06f, 0.02f}, Black, {-0.06f, 0.17f, 0.155f}},
                 {"Head", Shape::Box, {0.33f, 0.015f, 0.33f}, Black, {0.f, 0.2f, 0.f}, {0.f, 0.f, -18.f}},
                 {"Hips", Shape::Box, {0.37f, 0.08f, 0.25f}, {0.8f, 0.15f, 0.12f, 1.f}, {0.f, 0.06f, 0.f}},
                 {"RightUpperArm",
                  Shape::Sphere,
                  {0.065f, 0.f, 0.f},
                  {0.2f, 0.75f, 0.25f, 1.f},
                  {0.f, 0.09f, 0.f}},
                 {"RightUpperArm", Shape::Sphere, {0.045f, 0.f, 0.f}, Red, {0.f, 0.17f, 0.03f}},
                 {"RightUpperArm", Shape::Box, {0.03f, 0.03f, 0.04f}, Gold, {0.f, 0.16f, 0.08f}},
             })};
}

BodyLook Astronaut()
{
    // The helmet's alpha of 0.35 is what makes the icon painter lay it over the solid pieces, so
    // the head shows through. The orange band is 0.01 larger than the pack in width and depth, so
    // their faces don't coincide.
    return BodyLook{
        "Astronaut",
        {0.92f, 0.94f, 1.f, 1.f},
        Suit(White,
             {
                 {"Head", Shape::Sphere, {0.25f, 0.f, 0.f}, {0.8f, 0.92f, 1.f, 0.35f}, {0.f, 0.16f, 0.f}},
                 {"Head", Shape::Cylinder, {0.18f, 0.06f, 0.f}, White, {0.f, -0.02f, 0.f}},
                 {"Chest", Shape::Box, {0.36f, 0.38f, 0.16f}, {0.78f, 0.8f, 0.85f, 1.f}, {0.f, 0.16f, -0.2f}},
                 {"Chest", Shape::Box, {0.37f, 0.05f, 0.17f}, Orange, {0.f, 0.26f, -0.2f}},
                 {"Chest", Shape::Cylinder, {0.03f, 0.1f, 0.f}, Metal, {-0.1f, 0.38f, -0.22f}},
                 {"Chest", Shape::Cylinder, {0.03f, 0.1f, 0.f}, Metal, {0.1f, 0.38f, -0.22f}},
                 {"Hips", Shape::Box, {0.36f, 0.07f, 0.24f}, White, {0.f, 0.06f, 0.f}},
             })};
}

BodyLook Dino()
{
    std::vector<Piece> pieces = {
        {"Head", Shape::Box, {0.34f, 0.14f, 0.36f}, DinoGreen, {0.f, 0.28f, -0.01f}},
        {"Head", Shape::Box, {0.26f, 0.08f, 0.14f}, DinoGreen, {0.f, 0.31f, 0.2f}},
        {"Head", Shape::Sphere, {0.04f, 0.f, 0.f}, White, {-0.09f, 0.37f, 0.13f}},
        {"Head", Shape::Sphere, {0.04f, 0.f, 0.f}, White, {0.09f, 0.37f, 0.13f}},
        {"Hips", Shape::Capsule, {0.12f, 0.75f, 0.f}, DinoGreen, {0.f, -0.08f, -0.34f}, {-105.f, 0.f, 0.f}},
    };
    // A row of spikes from the crown down the back.
    const std::array<std::pair<const char*, Vector3>, 5> spikes = {{{"Head", {0.f, 0.36f, -0.06f}},
                                                                    {"Head", {0.f, 0.33f, -0.17f}},
                                                                    {"Chest", {0.f, 0.24f, -0.13f}},
                                                                    {"Chest", {0.f, 0.08f, -0.13f}},
                                                                    {"Spine", {0.f, 0.1f, -0.11f}}}};
    // The square side is turned by 45 about x so that a corner points outwards, about 0.14 * 0.707
    // = 0.1 from the centre.
    for (const auto& [bone, at] : spikes)
        pieces.push_back({bone, Shape::Box, {0.07f, 0.14f, 0.14f}, Orange, at, {45.f, 0.f, 0.f}});
    return BodyLook{"Dino", {0.85f, 1.f, 0.8f, 1.f}, Suit(DinoGreen, std::move(pieces))};
}
} // namespace

Color BallLook::ColorAt(const Vector3& d) const
{
    switch (pattern)
    {
    case Pattern::Plain:
        break;
    case Pattern::Bands:
    {
        // d.y runs from -1 to 1, so five repeats fit from pole to pole. A band lies where the
        // fraction is 0.5: at d.y = 0.2, 0.2 * 2.5 = 0.5 gives the accent, while the equator gives
        // 0 and the base. The poles, at 2.5 and -2.5, are accented too.
        const float f = d.y * 2.5f - std::floor(d.y * 2.5f);
        return Mix(base, accent, Below(std::abs(f - 0.5f), 0.1f, 0.04f));
    }
    case Pattern::Spots:
        // The scale sets how many cells the ball spans; a spot's radius of 0.3 cells is 0.3 / 2.6,
        // about 0.12 of the ball's radius. Points lie at varied depths around the surface, so
        // spots differ in size.
        return Mix(base, accent, Below(Cells(d * 2.6f)[0], 0.3f, 0.06f));
    case Pattern::Cracks:
    {
        // Midway between the two nearest points the distances are equal, so a small difference
        // traces thin lines along the cell borders.
        const auto [first, second] = Cells(d * 2.4f);
        return Mix(base, accent, Below(second - first, 0.07f, 0.06f));
    }
    case Pattern::Stars:
    {
        // The angle jumps from pi to -pi on the -x side; doubling it makes that jump two whole
        // turns, so the sine meets without a seam. A factor that is not whole would show one.
        const float swirl = std::sin(std::atan2(d.z, d.x) * 2.f + d.y * 4.f);
        const Color sky = Mix(base, Color{0.55f, 0.22f, 0.75f, 1.f}, swirl * 0.6f);
        return Mix(sky, accent, Below(Cells(d * 7.f)[0], 0.09f, 0.05f));
    }
    }
    return base;
}

std::string BallTemplate(const BallLook& look)
{
    return "Skins/Ball" + look.name;
}
std::string BallIcon(const BallLook& look)
{
    return "Icons/Ball" + look.name;
}
std::string BodyTemplate(const BodyLook& look)
{
    return "Skins/Body" + look.name;
}
std::string BodyIcon(const BodyLook& look)
{
    return "Icons/Skin" + look.name;
}

const std::vector<BallLook>& Balls()
{
    // Classic must stay first, as ClassicBall returns the front. Its base and accent are equal, so
    // blending them shows no pattern.
    static const std::vector<BallLook> looks = {
        {"Classic", {0.3f, 0.62f, 1.f, 1.f}, {0.3f, 0.62f, 1.f, 1.f}},
        {"Lava",
         {0.32f, 0.06f, 0.03f, 1.f},
         {1.f, 0.6f, 0.12f, 1.f},
         Pattern::Cracks,
         {1.f, 0.4f, 0.05f, 0.4f}},
        {"Ice", {0.66f, 0.88f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, Pattern::Spots, {0.8f, 0.97f, 1.f, 0.4f}},
        {"Toxic",
         {0.42f, 0.89f, 0.29f, 1.f},
         {0.1f, 0.33f, 0.08f, 1.f},
         Pattern::Spots,
         {0.45f, 1.f, 0.2f, 0.4f}},
        {"Galaxy", {0.14f, 0.07f, 0.36f, 1.f}, {1.f, 1.f, 1.f, 1.f}, Pattern::Stars},
        {"Gold", {1.f, 0.78f, 0.18f, 1.f}, {1.f, 0.95f, 0.62f, 1.f}, Pattern::Bands},
    };
    return looks;
}

const std::vector<BodyLook>& Bodies()
{
    // The plain runner must stay first: the icon painter uses the front entry for the general skin
    // icon.
    static const std::vector<BodyLook> looks = {Runner(), Ninja(), Robot(), Pirate(), Astronaut(), Dino()};
    return looks;
}

const BallLook& ClassicBall()
{
    return Balls().front();
}
} // namespace SkinLooks
