/*
 * Paints the icons of the ball skins, body skins and coins in code. PaintAll gives each icon a
 * named sprite whose texture is filled only on first use, so the paint functions own copies of the
 * looks they need. Balls and coins are computed pixel by pixel from flat formulas, while bodies
 * are posed from simple solids and ray traced with a depth buffer. Icons() holds the one shared
 * map, and both RegisterAssets and Names read from it.
 */
#include "Assets/Content/SkinIcons.h"

#include "Assets/Content/BallSkin.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/SkinLooks.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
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

using Platform::Math::Pi;
// Points towards the light: left, above and in front. It has unit length so that a dot product
// with a unit normal is a plain brightness factor. Balls use it in icon axes, bodies in model
// axes.
const Vector3 Light = glm::normalize(Vector3(-0.5f, 0.8f, 0.6f));
// The least light a surface gets. Diffuse light fills the remaining 0.55, so brightness runs from
// 0.45 to 1.
constexpr float Ambient = 0.45f;

Color Shade(const Color& c, float light)
{
    return Color{c.r * light, c.g * light, c.b * light, c.a};
}

// The strength is the alpha argument alone; the alpha inside the over colour is ignored. A channel
// of 0.4 under 0.8 at alpha 0.25 becomes 0.5.
Color Over(const Color& under, const Color& over, float alpha)
{
    alpha = std::clamp(alpha, 0.f, 1.f);
    return Color{under.r + (over.r - under.r) * alpha, under.g + (over.g - under.g) * alpha,
                 under.b + (over.b - under.b) * alpha, under.a + (1.f - under.a) * alpha};
}

/// Paints a square icon from the colour at each pixel's centre; y grows upwards, both in -1..1.
/// One sample a pixel: the shapes give their own soft edges where it matters.
/// Painted when first shown (or read).
std::shared_ptr<Sprite> Paint(const std::string& name, std::function<Color(float, float)> at)
{
    auto texture = std::make_shared<Texture>(Size, Size, name);
    // The painter runs later, after Paint has returned, so it is moved into the closure and must
    // not refer to locals of its caller.
    texture->PaintOnFirstUse(
        [at = std::move(at)](Texture& t)
        {
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x)
                    t.SetPixel(x, y,
                               at((static_cast<float>(x) + 0.5f) / Size * 2.f - 1.f,
                                  (static_cast<float>(y) + 0.5f) / Size * 2.f - 1.f));
        });
    return Sprite::Create(texture, name);
}

/// Coverage of a disc's edge `inside` units within it, soft over one pixel.
float Edge(float inside)
{
    // The icon is 2 units across Size pixels, so this turns the distance into pixels. A point
    // exactly on the edge gets 0.5, and half a pixel either way gives 0 or 1.
    return std::clamp(inside * Size * 0.5f + 0.5f, 0.f, 1.f);
}

// --- Balls ---------------------------------------------------------------------------------

constexpr float BallRadius = 0.86f;

Color BallAt(const SkinLooks::BallLook& look, float x, float y)
{
    const float distance = std::sqrt(x * x + y * y);
    const float coverage = Edge(BallRadius - distance);
    if (coverage <= 0.f)
        return Color{0.f, 0.f, 0.f, 0.f};
    // Pixels on the soft rim can lie slightly beyond the radius; without the limit the square root
    // below would be taken of a negative number.
    const float r2 = std::min(1.f, distance * distance / (BallRadius * BallRadius));
    const Vector3 n(x / BallRadius, y / BallRadius, std::sqrt(1.f - r2));
    // Turned a little so the pattern is not seen straight down a pole.
    const Vector3 d = glm::normalize(Vector3(n.x * 0.94f + n.z * 0.34f, n.y, -n.x * 0.34f + n.z * 0.94f));
    const float diffuse = std::max(0.f, glm::dot(n, Light));
    Color c = Shade(BallSkin::SurfaceAt(look, d), Ambient + (1.f - Ambient) * diffuse);
    const float shine =
        std::pow(std::max(0.f, glm::dot(glm::reflect(-Light, n), Vector3(0.f, 0.f, 1.f))), 24.f);
    c = Over(c, Color{1.f, 1.f, 1.f, 1.f}, shine * 0.7f);
    c.a = 1.f;
    // The cube of r2 keeps the glow near the rim: halfway out r2 is 0.25 and the factor about
    // 0.016, while at the edge it is 1.
    if (look.glow.a > 0.f)
        c = Over(c, look.glow, look.glow.a * 0.6f * std::pow(r2, 3.f));
    // Set last, so that the blends above work on an opaque colour and only the outline is soft.
    c.a = coverage;
    return c;
}

// --- Bodies: a small ray tracer over the pieces ----------------------------------------------

struct Placed
{
    // A copy, so the placed list does not depend on the lifetime of the list it was read from.
    Piece piece;
    Matrix4 toLocal; // model space to the piece's own
    Matrix4 toModel;
    // True for the racer's own body, which is multiplied by the look's tint; false for the pieces
    // a look adds, which keep their colours.
    bool tinted;
    Vector2 centre; // in the icon, -1..1
    float reach;    // radius round it that the piece can cover, in the icon's units
};

struct Hit
{
    // Distance along the ray. Origin and direction go through the same matrix, so values from
    // different pieces can be compared directly.
    float t;
    Vector3 normal; // in the piece's space
};

// Expects d to have unit length, which is why the quadratic has no leading factor. Only the nearer
// root counts, so a ray starting inside misses. From (0, 0, 5) along -Z at a unit sphere in the
// origin: b is -5, c is 24, disc is 1 and t is 4.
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
    // The ray runs along the axis and can only meet the ends, which Intersect covers with caps or
    // spheres.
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

// Clips the ray against three pairs of planes, keeping the latest entry and the earliest exit. The
// axis of the latest entry names the face that was hit. With half 1, from z 5 along -Z, the Z
// planes give 4 and 6, so the hit is at 4 with normal +Z.
std::optional<Hit> Box(const Vector3& o, const Vector3& d, const Vector3& half)
{
    float near = -std::numeric_limits<float>::max(), far = std::numeric_limits<float>::max();
    int axis = 0;
    for (int i = 0; i < 3; ++i)
    {
        // Parallel to this pair of planes: a start outside them can never enter, and one between
        // them is not limited by this axis.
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
    // The sign of y tells the top cap from the bottom one.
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
        // size.y is the full length including the round ends. Radius 0.1 and length 0.5 give a
        // half of 0.15 for the straight part; a length below twice the radius leaves a plain
        // sphere.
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

// The bust seen from the front and a little to the side, about the chest and head.
constexpr float ViewHalf = 0.58f;
// With ViewHalf of 0.58 and no tilt, the icon shows heights from 1.00 to 2.16.
const Vector3 ViewCentre(0.f, 1.58f, 0.f);
constexpr float ViewYaw = 28.f;

/// The icon's frame in the model's space: x right and y up across the icon, z towards the eye.
Matrix4 View()
{
    // Turns first and moves second, so the yaw is about the vertical line through ViewCentre and
    // not about the model's origin.
    return glm::translate(Matrix4(1.f), ViewCentre) *
           glm::rotate(Matrix4(1.f), glm::radians(ViewYaw), Vector3(0.f, 1.f, 0.f));
}

std::vector<Placed> Place(const SkinLooks::BodyLook& look)
{
    std::vector<Placed> placed;
    auto add = [&](const Piece& piece, bool tinted)
    {
        // Read from right to left: the piece is turned, shifted by its offset and then carried
        // along by its bone.
        const Matrix4 m = RacerModel::RestPose(piece.bone) * glm::translate(Matrix4(1.f), piece.offset) *
                          glm::mat4_cast(Math::Euler(piece.euler));
        // The last column of m is the piece's centre in model space; the inverse view takes it
        // into the icon's frame.
        const Vector3 seen = Vector3(glm::inverse(View()) * m[3]);
        // Radius of a sphere around the whole piece, so it holds for any rotation. A cylinder of
        // radius 0.3 and length 0.8 gives 0.5, or about 0.86 once divided by ViewHalf.
        const float reach = piece.shape == Shape::Box ? glm::length(piece.size) * 0.5f
                            : piece.shape == Shape::Sphere
                                ? piece.size.x
                                : glm::length(Vector2(piece.size.x, piece.size.y * 0.5f));
        placed.push_back(
            {piece, glm::inverse(m), m, tinted, Vector2(seen.x, seen.y) / ViewHalf, reach / ViewHalf});
    };
    for (const Piece& piece : RacerModel::BodyPieces(RacerModel::PlayerLook()))
        add(piece, true);
    for (const Piece& piece : look.pieces)
        add(piece, false);
    return placed;
}

/// Each piece is traced only over the pixels it can cover, the nearest solid one kept per pixel,
/// then the see-through ones are laid over from the back.
void PaintBodyInto(Texture& texture, const SkinLooks::BodyLook& look)
{
    const std::vector<Placed> pieces = Place(look);
    const Matrix4 view = View();
    // A w of 0 leaves out the translation. All pixels share this one direction, so the view has no
    // perspective.
    const Vector3 dir = Vector3(view * Vector4(0.f, 0.f, -1.f, 0.f));
    const size_t count = static_cast<size_t>(Size) * Size;
    std::vector<float> depth(count, std::numeric_limits<float>::max());
    std::vector<Color> color(count, Color{0.f, 0.f, 0.f, 0.f});
    auto trace = [&](const Placed& p, const std::function<void(size_t, float, const Color&)>& keep)
    {
        // Maps -1..1 to 0..Size. For a piece beyond the border, the clamped limits below cross and
        // the loops do not run. If Size were 128, centre 0.25 with reach 0.25 would cover pixels
        // 64 to 96.
        const auto pixel = [](float at) { return static_cast<int>((at + 1.f) * 0.5f * Size); };
        const int x0 = std::max(0, pixel(p.centre.x - p.reach)),
                  x1 = std::min(Size - 1, pixel(p.centre.x + p.reach));
        const int y0 = std::max(0, pixel(p.centre.y - p.reach)),
                  y1 = std::min(Size - 1, pixel(p.centre.y + p.reach));
        const Vector3 d = Vector3(p.toLocal * Vector4(dir, 0.f));
        Color base = p.piece.color;
        if (p.tinted)
            base = Color{base.r * look.tint.r, base.g * look.tint.g, base.b * look.tint.b, base.a};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const float u = (static_cast<float>(x) + 0.5f) / Size * 2.f - 1.f;
                const float v = (static_cast<float>(y) + 0.5f) / Size * 2.f - 1.f;
                // Rays start 5 units towards the eye, so pieces have to lie nearer to the view
                // centre than that to be seen.
                const Vector3 origin = Vector3(view * Vector4(u * ViewHalf, v * ViewHalf, 5.f, 1.f));
                const std::optional<Hit> hit =
                    Intersect(p.piece, Vector3(p.toLocal * Vector4(origin, 1.f)), d);
                if (!hit)
                    continue;
                const Vector3 n = glm::normalize(Vector3(p.toModel * Vector4(hit->normal, 0.f)));
                keep(static_cast<size_t>(y) * Size + static_cast<size_t>(x), hit->t,
                     Shade(base, Ambient + (1.f - Ambient) * std::max(0.f, glm::dot(n, Light))));
            }
    };
    // See-through pieces wait until the depth of the solid ones is complete. The pointers stay
    // valid because pieces is const and cannot grow.
    std::vector<const Placed*> clear;
    for (const Placed& p : pieces)
    {
        if (p.piece.color.a < 1.f)
        {
            clear.push_back(&p);
            continue;
        }
        trace(p,
              [&](size_t i, float t, const Color& c)
              {
                  // On equal depth the earlier piece stays, and Place lists the body before the
                  // look's additions.
                  if (t >= depth[i])
                      return;
                  depth[i] = t;
                  color[i] = Color{c.r, c.g, c.b, 1.f};
              });
    }
    for (const Placed* p : clear)
        trace(*p,
              [&](size_t i, float t, const Color& c)
              {
                  // Depth is tested but not written, so one see-through piece does not hide
                  // another.
                  if (t < depth[i])
                      color[i] = Over(color[i], Color{c.r, c.g, c.b, 1.f}, c.a);
              });
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            texture.SetPixel(x, y, color[static_cast<size_t>(y) * Size + static_cast<size_t>(x)]);
}

/// Painted when first shown (or read).
std::shared_ptr<Sprite> PaintBody(const std::string& name, const SkinLooks::BodyLook& look)
{
    auto texture = std::make_shared<Texture>(Size, Size, name);
    texture->PaintOnFirstUse([look](Texture& t) { PaintBodyInto(t, look); });
    return Sprite::Create(texture, name);
}

// --- Coins ---------------------------------------------------------------------------------

Color CoinAt(float x, float y, float cx, float cy, float r)
{
    const float dx = x - cx, dy = y - cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float coverage = Edge(r - d);
    if (coverage <= 0.f)
        return Color{0.f, 0.f, 0.f, 0.f};
    const Color rim{0.86f, 0.55f, 0.08f, 1.f}, face{1.f, 0.8f, 0.24f, 1.f}, mark{0.95f, 0.66f, 0.12f, 1.f};
    if (d > r * 0.84f)
        return Color{rim.r, rim.g, rim.b, coverage};
    // A raised ring and a bar in the middle, lit from the top left.
    const float ring = std::abs(d - r * 0.62f);
    // The ring is 0.12 r wide around 0.62 r, and the bar is 0.2 r by 0.72 r.
    if (ring < r * 0.06f || (std::abs(dx) < r * 0.1f && std::abs(dy) < r * 0.36f))
        return mark;
    const float light = 1.f + 0.18f * (-dx + dy) / r;
    return Shade(face, light);
}

Color CoinPackAt(float x, float y)
{
    // Three coins, the front one last.
    const std::array<Vector3, 3> coins = {{{-0.3f, 0.22f, 0.5f}, {0.32f, 0.18f, 0.5f}, {0.f, -0.22f, 0.58f}}};
    // Stays fully transparent where no coin covers the pixel.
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
            Paint(SkinLooks::BallIcon(look), [look](float x, float y) { return BallAt(look, x, y); });
    for (const SkinLooks::BodyLook& look : SkinLooks::Bodies())
        icons[SkinLooks::BodyIcon(look)] = PaintBody(SkinLooks::BodyIcon(look), look);
    // These general names share sprites made above and paint nothing new. They must follow the
    // loops, since looking up an absent key would insert an empty pointer.
    icons["Icons/Ball"] = icons[SkinLooks::BallIcon(SkinLooks::ClassicBall())];
    icons["Icons/Skin"] = icons[SkinLooks::BodyIcon(SkinLooks::Bodies().front())];
    icons["Icons/Coin"] = Paint("Icons/Coin", [](float x, float y) { return CoinAt(x, y, 0.f, 0.f, 0.9f); });
    icons["Icons/CoinPack"] = Paint("Icons/CoinPack", &CoinPackAt);
    return icons;
}

const std::map<std::string, std::shared_ptr<Sprite>>& Icons()
{
    // Made on the first call and kept until the program ends, so the sprites that are registered
    // and the names that are listed come from the same map.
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
    // The names come out in alphabetical order, as the map is sorted by key, and include the
    // general ones such as "Icons/Ball".
    std::vector<std::string> names;
    for (const auto& entry : Icons())
        names.push_back(entry.first);
    return names;
}
} // namespace SkinIcons
