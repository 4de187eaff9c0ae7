#include "Assets/Content/SkinIcons.h"

#include "Assets/Content/RacerModel.h"
#include "Assets/Content/SkinLooks.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace SkinIcons
{
namespace
{
using namespace Platform;
using SkinLooks::Piece;
using SkinLooks::Shape;

constexpr float Pi = 3.14159265f;
const Vector3 Light = glm::normalize(Vector3(-0.5f, 0.8f, 0.6f));
constexpr float Ambient = 0.45f;

Color Shade(const Color& c, float light)
{
    return Color{c.r * light, c.g * light, c.b * light, c.a};
}

Color Over(const Color& under, const Color& over, float alpha)
{
    alpha = std::clamp(alpha, 0.f, 1.f);
    return Color{under.r + (over.r - under.r) * alpha, under.g + (over.g - under.g) * alpha,
                 under.b + (over.b - under.b) * alpha, under.a + (1.f - under.a) * alpha};
}

/// Paints a square icon from the colour of each pixel; y grows upwards, both in -1..1.
std::shared_ptr<Sprite> Paint(const std::string& name, const std::function<Color(float, float)>& at)
{
    auto texture = std::make_shared<Texture>(Size, Size, name);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            // Four samples a pixel keep the edges smooth.
            Color sum{0.f, 0.f, 0.f, 0.f};
            for (int s = 0; s < 4; ++s)
            {
                const float px = (static_cast<float>(x) + 0.25f + 0.5f * float(s % 2)) / Size * 2.f - 1.f;
                const float py = (static_cast<float>(y) + 0.25f + 0.5f * float(s / 2)) / Size * 2.f - 1.f;
                const Color c = at(px, py);
                sum = Color{sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            const float a = sum.a / 4.f;
            texture->SetPixel(x, y,
                              a > 0.f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a}
                                      : Color{0.f, 0.f, 0.f, 0.f});
        }
    texture->MarkChanged();
    return Sprite::Create(texture, name);
}

// --- Balls ---------------------------------------------------------------------------------

constexpr float BallRadius = 0.86f;

Color BallAt(const SkinLooks::BallLook& look, float x, float y)
{
    const float r2 = (x * x + y * y) / (BallRadius * BallRadius);
    if (r2 > 1.f)
        return Color{0.f, 0.f, 0.f, 0.f};
    const Vector3 n(x / BallRadius, y / BallRadius, std::sqrt(1.f - r2));
    // Turned a little so the pattern is not seen straight down a pole.
    const Vector3 d = glm::normalize(Vector3(n.x * 0.94f + n.z * 0.34f, n.y, -n.x * 0.34f + n.z * 0.94f));
    const float diffuse = std::max(0.f, glm::dot(n, Light));
    Color c = Shade(look.ColorAt(d), Ambient + (1.f - Ambient) * diffuse);
    const float shine =
        std::pow(std::max(0.f, glm::dot(glm::reflect(-Light, n), Vector3(0.f, 0.f, 1.f))), 24.f);
    c = Over(c, Color{1.f, 1.f, 1.f, 1.f}, shine * 0.7f);
    c.a = 1.f;
    if (look.glow.a > 0.f)
        c = Over(c, look.glow, look.glow.a * 0.6f * std::pow(r2, 3.f));
    return c;
}

// --- Bodies: a small ray tracer over the pieces ----------------------------------------------

struct Placed
{
    Piece piece;
    Matrix4 toLocal; // model space to the piece's own
    Matrix4 toModel;
    bool tinted;
};

struct Hit
{
    float t;
    Vector3 normal; // in the piece's space
};

std::optional<Hit> Sphere(const Vector3& o, const Vector3& d, const Vector3& centre, float r)
{
    const Vector3 oc = o - centre;
    const float b = glm::dot(oc, d), c = glm::dot(oc, oc) - r * r;
    const float disc = b * b - c;
    if (disc < 0.f)
        return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0.f)
        return std::nullopt;
    return Hit{t, glm::normalize(o + d * t - centre)};
}

/// Round about the Y axis over |y| <= half.
std::optional<Hit> Tube(const Vector3& o, const Vector3& d, float r, float half)
{
    const float a = d.x * d.x + d.z * d.z;
    if (a < 1e-8f)
        return std::nullopt;
    const float b = o.x * d.x + o.z * d.z, c = o.x * o.x + o.z * o.z - r * r;
    const float disc = b * b - a * c;
    if (disc < 0.f)
        return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    const Vector3 p = o + d * t;
    if (t < 0.f || std::abs(p.y) > half)
        return std::nullopt;
    return Hit{t, glm::normalize(Vector3(p.x, 0.f, p.z))};
}

std::optional<Hit> Box(const Vector3& o, const Vector3& d, const Vector3& half)
{
    float near = -std::numeric_limits<float>::max(), far = std::numeric_limits<float>::max();
    int axis = 0;
    for (int i = 0; i < 3; ++i)
    {
        if (std::abs(d[i]) < 1e-8f)
        {
            if (std::abs(o[i]) > half[i])
                return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > near)
        {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
    }
    if (near > far || near < 0.f)
        return std::nullopt;
    Vector3 n(0.f);
    n[axis] = d[axis] > 0.f ? -1.f : 1.f;
    return Hit{near, n};
}

std::optional<Hit> Cap(const Vector3& o, const Vector3& d, float r, float y)
{
    if (std::abs(d.y) < 1e-8f)
        return std::nullopt;
    const float t = (y - o.y) / d.y;
    const Vector3 p = o + d * t;
    if (t < 0.f || p.x * p.x + p.z * p.z > r * r)
        return std::nullopt;
    return Hit{t, Vector3(0.f, y > 0.f ? 1.f : -1.f, 0.f)};
}

std::optional<Hit> Nearest(std::optional<Hit> a, std::optional<Hit> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return a->t <= b->t ? a : b;
}

std::optional<Hit> Intersect(const Piece& piece, const Vector3& o, const Vector3& d)
{
    switch (piece.shape)
    {
    case Shape::Box:
        return Box(o, d, piece.size * 0.5f);
    case Shape::Sphere:
        return Sphere(o, d, Vector3(0.f), piece.size.x);
    case Shape::Capsule:
    {
        const float r = piece.size.x, half = std::max(0.f, piece.size.y * 0.5f - r);
        return Nearest(Tube(o, d, r, half), Nearest(Sphere(o, d, Vector3(0.f, half, 0.f), r),
                                                    Sphere(o, d, Vector3(0.f, -half, 0.f), r)));
    }
    case Shape::Cylinder:
    {
        const float r = piece.size.x, half = piece.size.y * 0.5f;
        return Nearest(Tube(o, d, r, half), Nearest(Cap(o, d, r, half), Cap(o, d, r, -half)));
    }
    }
    return std::nullopt;
}

std::vector<Placed> Place(const SkinLooks::BodyLook& look)
{
    std::vector<Placed> placed;
    auto add = [&](const Piece& piece, bool tinted)
    {
        const Matrix4 m = RacerModel::RestPose(piece.bone) * glm::translate(Matrix4(1.f), piece.offset) *
                          glm::mat4_cast(Math::Euler(piece.euler));
        placed.push_back({piece, glm::inverse(m), m, tinted});
    };
    for (const Piece& piece : RacerModel::BodyPieces(RacerModel::PlayerLook()))
        add(piece, true);
    for (const Piece& piece : look.pieces)
        add(piece, false);
    return placed;
}

// The bust seen from the front and a little to the side, about the chest and head.
constexpr float ViewHalf = 0.58f;
const Vector3 ViewCentre(0.f, 1.58f, 0.f);
constexpr float ViewYaw = 28.f;

Color BodyAt(const SkinLooks::BodyLook& look, const std::vector<Placed>& pieces, float x, float y)
{
    const Matrix4 turn = glm::rotate(Matrix4(1.f), glm::radians(ViewYaw), Vector3(0.f, 1.f, 0.f));
    const Vector3 origin = ViewCentre + Vector3(turn * Vector4(x * ViewHalf, y * ViewHalf, 5.f, 1.f));
    const Vector3 dir = Vector3(turn * Vector4(0.f, 0.f, -1.f, 0.f));
    struct Seen
    {
        float t;
        Color color;
    };
    std::optional<Seen> solid;
    std::vector<Seen> clear;
    for (const Placed& p : pieces)
    {
        const Vector3 o = Vector3(p.toLocal * Vector4(origin, 1.f));
        const Vector3 d = Vector3(p.toLocal * Vector4(dir, 0.f));
        const std::optional<Hit> hit = Intersect(p.piece, o, d);
        if (!hit)
            continue;
        const Vector3 n = glm::normalize(Vector3(p.toModel * Vector4(hit->normal, 0.f)));
        Color base = p.piece.color;
        if (p.tinted)
            base = Color{base.r * look.tint.r, base.g * look.tint.g, base.b * look.tint.b, base.a};
        const Color lit = Shade(base, Ambient + (1.f - Ambient) * std::max(0.f, glm::dot(n, Light)));
        if (base.a < 1.f)
            clear.push_back({hit->t, lit});
        else if (!solid || hit->t < solid->t)
            solid = Seen{hit->t, lit};
    }
    Color c = solid ? Color{solid->color.r, solid->color.g, solid->color.b, 1.f} : Color{0.f, 0.f, 0.f, 0.f};
    std::sort(clear.begin(), clear.end(), [](const Seen& a, const Seen& b) { return a.t > b.t; });
    for (const Seen& s : clear)
        if (!solid || s.t < solid->t)
            c = Over(c, Color{s.color.r, s.color.g, s.color.b, 1.f}, s.color.a);
    return c;
}

// --- Coins ---------------------------------------------------------------------------------

Color CoinAt(float x, float y, float cx, float cy, float r)
{
    const float dx = x - cx, dy = y - cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > r)
        return Color{0.f, 0.f, 0.f, 0.f};
    const Color rim{0.86f, 0.55f, 0.08f, 1.f}, face{1.f, 0.8f, 0.24f, 1.f}, mark{0.95f, 0.66f, 0.12f, 1.f};
    if (d > r * 0.84f)
        return rim;
    // A raised ring and a bar in the middle, lit from the top left.
    const float ring = std::abs(d - r * 0.62f);
    if (ring < r * 0.06f || (std::abs(dx) < r * 0.1f && std::abs(dy) < r * 0.36f))
        return mark;
    const float light = 1.f + 0.18f * (-dx + dy) / r;
    return Shade(face, light);
}

Color CoinPackAt(float x, float y)
{
    // Three coins, the front one last.
    const std::array<Vector3, 3> coins = {{{-0.3f, 0.22f, 0.5f}, {0.32f, 0.18f, 0.5f}, {0.f, -0.22f, 0.58f}}};
    Color c{0.f, 0.f, 0.f, 0.f};
    for (const Vector3& coin : coins)
    {
        const Color top = CoinAt(x, y, coin.x, coin.y, coin.z);
        if (top.a > 0.f)
            c = top;
    }
    return c;
}

std::map<std::string, std::shared_ptr<Sprite>> PaintAll()
{
    std::map<std::string, std::shared_ptr<Sprite>> icons;
    for (const SkinLooks::BallLook& look : SkinLooks::Balls())
        icons[SkinLooks::BallIcon(look)] =
            Paint(SkinLooks::BallIcon(look), [&look](float x, float y) { return BallAt(look, x, y); });
    for (const SkinLooks::BodyLook& look : SkinLooks::Bodies())
    {
        const std::vector<Placed> pieces = Place(look);
        icons[SkinLooks::BodyIcon(look)] = Paint(SkinLooks::BodyIcon(look), [&look, &pieces](float x, float y)
                                                 { return BodyAt(look, pieces, x, y); });
    }
    icons["Icons/Ball"] = icons[SkinLooks::BallIcon(SkinLooks::ClassicBall())];
    icons["Icons/Skin"] = icons[SkinLooks::BodyIcon(SkinLooks::Bodies().front())];
    icons["Icons/Coin"] = Paint("Icons/Coin", [](float x, float y) { return CoinAt(x, y, 0.f, 0.f, 0.9f); });
    icons["Icons/CoinPack"] = Paint("Icons/CoinPack", &CoinPackAt);
    return icons;
}

const std::map<std::string, std::shared_ptr<Sprite>>& Icons()
{
    static const std::map<std::string, std::shared_ptr<Sprite>> icons = PaintAll();
    return icons;
}
} // namespace

void RegisterAssets()
{
    for (const auto& [name, sprite] : Icons())
        AssetRegistry::Set<Sprite>(name, sprite);
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const auto& entry : Icons())
        names.push_back(entry.first);
    return names;
}
} // namespace SkinIcons
