#include "Assets/Content/HudArt.h"

#include "Assets/Content/UiKit.h"

#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace
{
// Shapes are signed distances in pixels: negative inside. Plain floats, not vector types: the
// pictures are drawn at start-up, and an unoptimised build must not spend long on them.
struct Point
{
    float x, y;
};

using Platform::Math::Pi;

float Circle(Point p, Point centre, float radius)
{
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

float Segment(Point p, Point a, Point b, float halfWidth)
{
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.f, 1.f);
    return std::hypot(p.x - (a.x + abx * t), p.y - (a.y + aby * t)) - halfWidth;
}

// A counter-clockwise triangle: the largest distance past any of its edges.
class Triangle
{
public:
    Triangle(Point a, Point b, Point c) : m_corners{a, b, c}
    {
        for (int i = 0; i < 3; ++i)
        {
            const Point from = m_corners[i], to = m_corners[(i + 1) % 3];
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            m_outward[i] = Point{(to.y - from.y) / length, -(to.x - from.x) / length};
        }
    }
    float Distance(Point p) const
    {
        float d = -1e9f;
        for (int i = 0; i < 3; ++i)
            d = std::max(d,
                         (p.x - m_corners[i].x) * m_outward[i].x + (p.y - m_corners[i].y) * m_outward[i].y);
        return d;
    }

private:
    Point m_corners[3];
    Point m_outward[3];
};

float Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

uint8_t Byte(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// White inside the shape, a dark rim `rim` pixels wide along its edge, transparent outside.
template <class Shape>
std::shared_ptr<Platform::Sprite> Paint(int size, const std::string& name, float rim, const Shape& shape)
{
    auto texture = std::make_shared<Platform::Texture>(size, size, name);
    constexpr float RimGrey = 0.1f, RimAlpha = 0.55f;
    std::vector<uint8_t>& pixels = texture->Pixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float d = shape(Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float outer = Coverage(d), inner = Coverage(d + rim);
            // The white fill over the rim.
            const float rimShare = RimAlpha * outer * (1.f - inner);
            const float alpha = inner + rimShare;
            const uint8_t grey = Byte(alpha > 0.f ? (inner + RimGrey * rimShare) / alpha : 1.f);
            uint8_t* pixel = pixels.data() + static_cast<size_t>((y * size + x) * 4);
            pixel[0] = pixel[1] = pixel[2] = grey;
            pixel[3] = Byte(alpha);
        }
    texture->MarkChanged();
    return Platform::Sprite::Create(texture, name);
}

std::string PinName(float angle)
{
    return "PointerPin" + std::to_string(static_cast<int>(angle));
}

// The sprite's square picture turned a quarter counter-clockwise.
std::shared_ptr<Platform::Sprite> QuarterTurned(const Platform::Sprite& sprite, const std::string& name)
{
    const Platform::Texture& from = *sprite.GetTexture();
    const int n = from.Width();
    auto texture = std::make_shared<Platform::Texture>(n, n, name);
    const uint8_t* source = from.Pixels().data();
    uint8_t* pixels = texture->Pixels().data();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            std::memcpy(pixels + (y * n + x) * 4, source + ((n - 1 - x) * n + y) * 4, 4);
    texture->MarkChanged();
    return Platform::Sprite::Create(texture, name);
}

// A round pin whose point reaches the edge at `angle` degrees counter-clockwise from +X.
std::shared_ptr<Platform::Sprite> PointerPin(float angle)
{
    constexpr int Size = 160;
    const float s = static_cast<float>(Size), c = s * 0.5f;
    const float radius = s * 0.33f, reach = s * 0.47f;
    const float ux = std::cos(angle * Pi / 180.f), uy = std::sin(angle * Pi / 180.f);
    // The point's sides touch the disc where the tangents from the tip meet it.
    const float along = radius * radius / reach;
    const float across = radius * std::sqrt(1.f - (radius / reach) * (radius / reach));
    const Triangle point(Point{c + ux * reach, c + uy * reach},
                         Point{c + ux * along - uy * across, c + uy * along + ux * across},
                         Point{c + ux * along + uy * across, c + uy * along - ux * across});
    const std::string name = PinName(angle);
    return UiKit::Cached(name,
                         [&]
                         {
                             return Paint(
                                 Size, name, 6.f,
                                 [&](Point p) {
                                     return std::min(Circle(p, Point{c, c}, radius), point.Distance(p));
                                 });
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
        {
            const std::string name = PinName(angle);
            pins.push_back(UiKit::Cached(
                name, [&] { return QuarterTurned(*pins[static_cast<size_t>(i - count / 4)], name); }));
        }
        else
            pins.push_back(PointerPin(angle));
    }
    return pins;
}

std::shared_ptr<Platform::Sprite> HudArt::DownArrow()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    const Triangle arrow(Point{s * 0.5f, s * 0.14f}, Point{s * 0.88f, s * 0.8f}, Point{s * 0.12f, s * 0.8f});
    return UiKit::Cached(
        "DownArrow",
        [&] { return Paint(Size, "DownArrow", 7.f, [&](Point p) { return arrow.Distance(p); }); });
}

std::shared_ptr<Platform::Sprite> HudArt::Disc()
{
    constexpr int Size = 128;
    return UiKit::Cached(
        "Disc",
        [] { return Platform::Sprite::Create(Platform::Texture::RoundedSquare(Size, Size / 2), "Disc"); });
}

std::shared_ptr<Platform::Sprite> HudArt::Snowflake()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size), c = s * 0.5f;
    const float arm = s * 0.42f, branch = s * 0.15f, width = s * 0.05f;
    const float twig = branch * std::sqrt(0.5f); // both sides of a twig at 45 degrees
    const float sector = Pi / 3.f;
    // Six arms, each the mirror of itself: every point folds onto one half arm pointing up, with
    // its two twigs on the right.
    const auto shape = [&](Point p)
    {
        const float dx = p.x - c, dy = p.y - c;
        const float turn =
            std::fabs(std::fmod(std::atan2(dx, dy) + 2.f * Pi + sector * 0.5f, sector) - sector * 0.5f);
        const float r = std::hypot(dx, dy);
        const Point q{std::sin(turn) * r, std::cos(turn) * r};
        float distance = Segment(q, Point{0.f, 0.f}, Point{0.f, arm}, width);
        for (float at : {0.5f, 0.75f})
            distance = std::min(
                distance, Segment(q, Point{0.f, arm * at}, Point{twig, arm * at + twig}, width * 0.85f));
        return distance;
    };
    return UiKit::Cached("Snowflake", [&] { return Paint(Size, "Snowflake", 2.5f, shape); });
}

std::shared_ptr<Platform::Sprite> HudArt::BotFace()
{
    constexpr int Size = 128;
    const float s = static_cast<float>(Size);
    // A rounded head with two round eyes and a mouth cut out, an antenna on top.
    const float cx = s * 0.5f, cy = s * 0.42f, halfX = s * 0.3f, halfY = s * 0.24f, corner = s * 0.12f;
    const auto shape = [&](Point p)
    {
        const float qx = std::fabs(p.x - cx) - (halfX - corner), qy = std::fabs(p.y - cy) - (halfY - corner);
        const float head =
            std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - corner;
        const float eyes = std::min(Circle(p, Point{s * 0.38f, s * 0.46f}, s * 0.075f),
                                    Circle(p, Point{s * 0.62f, s * 0.46f}, s * 0.075f));
        const float mouth = Segment(p, Point{s * 0.4f, s * 0.29f}, Point{s * 0.6f, s * 0.29f}, s * 0.03f);
        const float antenna =
            std::min(Segment(p, Point{s * 0.5f, s * 0.66f}, Point{s * 0.5f, s * 0.8f}, s * 0.03f),
                     Circle(p, Point{s * 0.5f, s * 0.84f}, s * 0.06f));
        return std::min(std::max(head, -std::min(eyes, mouth)), antenna);
    };
    return UiKit::Cached("BotFace", [&] { return Paint(Size, "BotFace", 4.f, shape); });
}
