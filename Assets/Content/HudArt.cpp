#include "Assets/Content/HudArt.h"

#include "Platform/Core/Math.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
using Platform::Color;
using Platform::Vector2;

// Signed distances in pixels: negative inside.
using Field = std::function<float(Vector2)>;

float Circle(Vector2 p, Vector2 centre, float radius)
{
    return glm::length(p - centre) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth)
{
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t)) - halfWidth;
}

// A counter-clockwise convex polygon: the largest distance past any of its edges.
float Convex(Vector2 p, const std::vector<Vector2>& corners)
{
    float d = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        const Vector2 edge = glm::normalize(b - a);
        const Vector2 outward(edge.y, -edge.x);
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

float Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

// White inside the shape, a dark rim `rim` pixels wide along its edge, transparent outside.
std::shared_ptr<Platform::Sprite> Paint(int size, const std::string& name, float rim, const Field& shape)
{
    auto texture = std::make_shared<Platform::Texture>(size, size, name);
    const Color rimColor{0.1f, 0.1f, 0.16f, 0.55f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float d = shape(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            const float outer = Coverage(d), inner = Coverage(d + rim);
            // The white fill over the rim.
            const float alpha = inner + rimColor.a * outer * (1.f - inner);
            const float grey =
                alpha > 0.f ? (inner + rimColor.r * rimColor.a * outer * (1.f - inner)) / alpha : 1.f;
            texture->SetPixel(x, y, Color{grey, grey, grey, alpha});
        }
    return Platform::Sprite::Create(texture, name);
}
// A round pin whose point reaches the edge at `angle` degrees counter-clockwise from +X.
std::shared_ptr<Platform::Sprite> PointerPin(float angle)
{
    constexpr int Size = 160;
    const float s = static_cast<float>(Size);
    const Vector2 centre(s * 0.5f);
    const float radius = s * 0.33f, reach = s * 0.47f;
    const float turn = glm::radians(angle);
    const Vector2 u(std::cos(turn), std::sin(turn)), v(-u.y, u.x);
    // The point's sides touch the disc where the tangents from the tip meet it.
    const float along = radius * radius / reach;
    const float across = radius * std::sqrt(1.f - (radius / reach) * (radius / reach));
    const std::vector<Vector2> point{centre + u * reach, centre + u * along + v * across,
                                     centre + u * along - v * across};
    return Paint(Size, "PointerPin" + std::to_string(static_cast<int>(angle)), 6.f,
                 [=](Vector2 p) { return std::min(Circle(p, centre, radius), Convex(p, point)); });
}
} // namespace

std::vector<std::shared_ptr<Platform::Sprite>> HudArt::PointerPins(int count)
{
    std::vector<std::shared_ptr<Platform::Sprite>> pins;
    for (int i = 0; i < count; ++i)
        pins.push_back(PointerPin(360.f * static_cast<float>(i) / static_cast<float>(count)));
    return pins;
}

std::shared_ptr<Platform::Sprite> HudArt::DownArrow()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const std::vector<Vector2> corners{Vector2(s * 0.5f, s * 0.14f), Vector2(s * 0.88f, s * 0.8f),
                                       Vector2(s * 0.12f, s * 0.8f)};
    return Paint(Size, "DownArrow", 7.f, [=](Vector2 p) { return Convex(p, corners); });
}

std::shared_ptr<Platform::Sprite> HudArt::Disc()
{
    constexpr int Size = 128;
    return Platform::Sprite::Create(Platform::Texture::RoundedSquare(Size, Size / 2), "Disc");
}

std::shared_ptr<Platform::Sprite> HudArt::Snowflake()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const Vector2 centre(s * 0.5f);
    const float arm = s * 0.42f, branch = s * 0.15f, width = s * 0.05f;
    return Paint(Size, "Snowflake", 2.5f,
                 [=](Vector2 p)
                 {
                     float d = 1e9f;
                     for (int i = 0; i < 6; ++i)
                     {
                         const float a = glm::radians(90.f + 60.f * static_cast<float>(i));
                         const Vector2 dir(std::cos(a), std::sin(a));
                         d = std::min(d, Segment(p, centre, centre + dir * arm, width));
                         // Two twigs on each arm, pointing outwards.
                         for (float at : {0.5f, 0.75f})
                         {
                             const Vector2 root = centre + dir * (arm * at);
                             for (float side : {-1.f, 1.f})
                             {
                                 const float b = a + side * glm::radians(45.f);
                                 d = std::min(d, Segment(p, root,
                                                         root + Vector2(std::cos(b), std::sin(b)) * branch,
                                                         width * 0.85f));
                             }
                         }
                     }
                     return d;
                 });
}

std::shared_ptr<Platform::Sprite> HudArt::BotFace()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const Vector2 headLow(s * 0.2f, s * 0.18f), headHigh(s * 0.8f, s * 0.66f);
    const float corner = s * 0.12f;
    return Paint(Size, "BotFace", 4.f,
                 [=](Vector2 p)
                 {
                     // A rounded head with two round eyes and a mouth cut out, an antenna on top.
                     const Vector2 c = (headLow + headHigh) * 0.5f,
                                   half = (headHigh - headLow) * 0.5f - corner;
                     const Vector2 q = glm::abs(p - c) - half;
                     const float head =
                         glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - corner;
                     const float eyes = std::min(Circle(p, Vector2(s * 0.38f, s * 0.46f), s * 0.075f),
                                                 Circle(p, Vector2(s * 0.62f, s * 0.46f), s * 0.075f));
                     const float mouth =
                         Segment(p, Vector2(s * 0.4f, s * 0.29f), Vector2(s * 0.6f, s * 0.29f), s * 0.03f);
                     const float antenna = std::min(
                         Segment(p, Vector2(s * 0.5f, s * 0.66f), Vector2(s * 0.5f, s * 0.8f), s * 0.03f),
                         Circle(p, Vector2(s * 0.5f, s * 0.84f), s * 0.06f));
                     return std::min(std::max(head, -std::min(eyes, mouth)), antenna);
                 });
}
