#include "Assets/Content/HudArt.h"

#include "Platform/Core/Math.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace
{
using Platform::Color;
using Platform::Vector2;

// Shapes are signed distances in pixels: negative inside.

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

// A counter-clockwise triangle: the largest distance past any of its edges.
class Triangle
{
public:
    Triangle(Vector2 a, Vector2 b, Vector2 c) : m_corners{a, b, c}
    {
        for (size_t i = 0; i < 3; ++i)
        {
            const Vector2 edge = glm::normalize(m_corners[(i + 1) % 3] - m_corners[i]);
            m_outward[i] = Vector2(edge.y, -edge.x);
        }
    }
    float Distance(Vector2 p) const
    {
        float d = -1e9f;
        for (size_t i = 0; i < 3; ++i)
            d = std::max(d, glm::dot(p - m_corners[i], m_outward[i]));
        return d;
    }

private:
    std::array<Vector2, 3> m_corners;
    std::array<Vector2, 3> m_outward;
};

float Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

// White inside the shape, a dark rim `rim` pixels wide along its edge, transparent outside.
template <class Shape>
std::shared_ptr<Platform::Sprite> Paint(int size, const std::string& name, float rim, const Shape& shape)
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

// Every screen built shares one copy of each picture while any of them lives.
template <class Build> std::shared_ptr<Platform::Sprite> Cached(const std::string& name, const Build& build)
{
    static std::map<std::string, std::weak_ptr<Platform::Sprite>> cache;
    std::weak_ptr<Platform::Sprite>& entry = cache[name];
    if (auto sprite = entry.lock())
        return sprite;
    auto sprite = build();
    entry = sprite;
    return sprite;
}

// The sprite's square picture turned a quarter counter-clockwise.
std::shared_ptr<Platform::Sprite> QuarterTurned(const Platform::Sprite& sprite, float angle)
{
    const Platform::Texture& from = *sprite.GetTexture();
    const int n = from.Width();
    auto texture =
        std::make_shared<Platform::Texture>(n, n, "PointerPin" + std::to_string(static_cast<int>(angle)));
    const std::vector<uint8_t>& source = from.Pixels();
    std::vector<uint8_t>& pixels = texture->Pixels();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 4; ++c)
                pixels[static_cast<size_t>((y * n + x) * 4 + c)] =
                    source[static_cast<size_t>(((n - 1 - x) * n + y) * 4 + c)];
    return Platform::Sprite::Create(texture, texture->Name());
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
    const Triangle point(centre + u * reach, centre + u * along + v * across,
                         centre + u * along - v * across);
    const std::string name = "PointerPin" + std::to_string(static_cast<int>(angle));
    return Cached(name,
                  [&]
                  {
                      return Paint(Size, name, 6.f,
                                   [&](Vector2 p)
                                   { return std::min(Circle(p, centre, radius), point.Distance(p)); });
                  });
}
} // namespace

std::vector<std::shared_ptr<Platform::Sprite>> HudArt::PointerPins(int count)
{
    std::vector<std::shared_ptr<Platform::Sprite>> pins;
    for (int i = 0; i < count; ++i)
    {
        const float angle = 360.f * static_cast<float>(i) / static_cast<float>(count);
        // A pin a quarter turn on is the same picture turned: drawn once, turned three times.
        if (count % 4 == 0 && i >= count / 4)
            pins.push_back(
                Cached("PointerPin" + std::to_string(static_cast<int>(angle)),
                       [&] { return QuarterTurned(*pins[static_cast<size_t>(i - count / 4)], angle); }));
        else
            pins.push_back(PointerPin(angle));
    }
    return pins;
}

std::shared_ptr<Platform::Sprite> HudArt::DownArrow()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const Triangle arrow(Vector2(s * 0.5f, s * 0.14f), Vector2(s * 0.88f, s * 0.8f),
                         Vector2(s * 0.12f, s * 0.8f));
    return Cached("DownArrow", [&]
                  { return Paint(Size, "DownArrow", 7.f, [&](Vector2 p) { return arrow.Distance(p); }); });
}

std::shared_ptr<Platform::Sprite> HudArt::Disc()
{
    constexpr int Size = 128;
    return Cached(
        "Disc",
        [] { return Platform::Sprite::Create(Platform::Texture::RoundedSquare(Size, Size / 2), "Disc"); });
}

std::shared_ptr<Platform::Sprite> HudArt::Snowflake()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const Vector2 centre(s * 0.5f);
    const float arm = s * 0.42f, branch = s * 0.15f, width = s * 0.05f;
    const Vector2 twig = Vector2(std::sin(glm::radians(45.f)), std::cos(glm::radians(45.f))) * branch;
    // Six arms, each the mirror of itself: every point folds onto one half arm pointing up, with
    // its two twigs on the right.
    const auto shape = [&](Vector2 p)
    {
        const Vector2 d = p - centre;
        float turn =
            std::fmod(std::atan2(d.x, d.y) + glm::radians(390.f), glm::radians(60.f)) - glm::radians(30.f);
        turn = std::fabs(turn);
        const Vector2 q = Vector2(std::sin(turn), std::cos(turn)) * glm::length(d);
        float distance = Segment(q, Vector2(0.f), Vector2(0.f, arm), width);
        for (float at : {0.5f, 0.75f})
            distance = std::min(
                distance, Segment(q, Vector2(0.f, arm * at), Vector2(0.f, arm * at) + twig, width * 0.85f));
        return distance;
    };
    return Cached("Snowflake", [&] { return Paint(Size, "Snowflake", 2.5f, shape); });
}

std::shared_ptr<Platform::Sprite> HudArt::BotFace()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const Vector2 headLow(s * 0.2f, s * 0.18f), headHigh(s * 0.8f, s * 0.66f);
    const float corner = s * 0.12f;
    const auto shape = [&](Vector2 p)
    {
        // A rounded head with two round eyes and a mouth cut out, an antenna on top.
        const Vector2 c = (headLow + headHigh) * 0.5f, half = (headHigh - headLow) * 0.5f - corner;
        const Vector2 q = glm::abs(p - c) - half;
        const float head =
            glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - corner;
        const float eyes = std::min(Circle(p, Vector2(s * 0.38f, s * 0.46f), s * 0.075f),
                                    Circle(p, Vector2(s * 0.62f, s * 0.46f), s * 0.075f));
        const float mouth = Segment(p, Vector2(s * 0.4f, s * 0.29f), Vector2(s * 0.6f, s * 0.29f), s * 0.03f);
        const float antenna =
            std::min(Segment(p, Vector2(s * 0.5f, s * 0.66f), Vector2(s * 0.5f, s * 0.8f), s * 0.03f),
                     Circle(p, Vector2(s * 0.5f, s * 0.84f), s * 0.06f));
        return std::min(std::max(head, -std::min(eyes, mouth)), antenna);
    };
    return Cached("BotFace", [&] { return Paint(Size, "BotFace", 4.f, shape); });
}
