/*
 * Turns a ball look into materials and meshes. Dress draws the sphere with the material from
 * Surface and adds a larger shell when the look glows. Surface paints a texture for patterned
 * looks, and SurfaceAt reads a colour back from that same texture, so Paint and SurfaceAt must
 * keep using matching mappings. Materials are cached by look name, so looks that differ need
 * different names.
 */
#include "Assets/Content/BallSkin.h"

#include "Assets/Content/ContentKit.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace BallSkin
{
namespace
{
using namespace Platform;

// Twice as wide as high, so a texel covers the same angle both ways: 360 / 128 and 180 / 64 are
// both 2.8125 degrees.
constexpr int Width = 128;
constexpr int Height = 64;
using Platform::Math::Pi;
/// The shell's size against the ball's.
constexpr float ShellScale = 1.16f;

// The sphere's texture runs once round (u) and from the bottom pole to the top (v).
std::shared_ptr<Texture> Paint(const SkinLooks::BallLook& look)
{
    auto texture = std::make_shared<Texture>(Width, Height, "Ball" + look.name);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
        {
            // The half steps sample texel centres. phi turns from +z towards +x, and theta is
            // measured from the top pole, so row 0 lies next to the bottom one.
            const float phi = 2.f * Pi * (static_cast<float>(x) + 0.5f) / Width;
            const float theta = Pi * (1.f - (static_cast<float>(y) + 0.5f) / Height);
            const Vector3 d(std::sin(theta) * std::sin(phi), std::cos(theta),
                            std::sin(theta) * std::cos(phi));
            texture->SetPixel(x, y, look.ColorAt(d));
        }
    texture->MarkChanged();
    return texture;
}

// The glow's alpha goes into _Alpha, while the colour itself is kept opaque.
std::shared_ptr<Material> Shell(const SkinLooks::BallLook& look)
{
    static std::map<std::string, std::shared_ptr<Material>> cache;
    std::shared_ptr<Material>& material = cache[look.name];
    if (!material)
    {
        material = Material::Create(ShaderKind::Unlit, Color{look.glow.r, look.glow.g, look.glow.b, 1.f},
                                    "BallGlow" + look.name);
        material->SetTransparent(true);
        material->SetFloat("_Alpha", look.glow.a);
    }
    return material;
}
} // namespace

std::shared_ptr<Material> Surface(const SkinLooks::BallLook& look)
{
    static std::map<std::string, std::shared_ptr<Material>> cache;
    // A reference into the cache, so the assignments below also store the material for the next
    // call.
    std::shared_ptr<Material>& material = cache[look.name];
    if (material)
        return material;
    if (look.pattern == SkinLooks::Pattern::Plain)
        return material = Material::Create(ShaderKind::Lit, look.base, "Ball" + look.name);
    // White, so that the lit colour comes from the painted texture alone.
    material = Material::Create(ShaderKind::Lit, Color{1.f, 1.f, 1.f, 1.f}, "Ball" + look.name);
    material->SetMainTexture(Paint(look));
    return material;
}

Color SurfaceAt(const SkinLooks::BallLook& look, const Vector3& d)
{
    // A plain look has no texture, and its base colour answers for every direction.
    const std::shared_ptr<Texture> texture = Surface(look)->MainTexture();
    if (!texture)
        return look.base;
    // The inverse of Paint's mapping, to the nearest texel.
    float phi = std::atan2(d.x, d.z);
    // atan2 gives -pi to pi, while the texture runs from 0 to 2 pi. For d = (-1, 0, 0) the angle
    // -pi/2 becomes 3 pi/2, three quarters of the way round.
    if (phi < 0.f)
        phi += 2.f * Pi;
    // Rounding can push d.y just past 1, where acos would give NaN.
    const float theta = std::acos(std::clamp(d.y, -1.f, 1.f));
    const int x = std::clamp(static_cast<int>(phi / (2.f * Pi) * Width), 0, Width - 1);
    // Straight up, theta is 0 and the row comes out as 64, one past the last, so it is held at 63.
    const int y = std::clamp(static_cast<int>((1.f - theta / Pi) * Height), 0, Height - 1);
    // Four bytes per texel, row after row: x = 96, y = 32 starts at byte (32 * 128 + 96) * 4 =
    // 16768.
    const uint8_t* texel = &texture->Pixels()[(static_cast<size_t>(y) * Width + static_cast<size_t>(x)) * 4];
    return Color{texel[0] / 255.f, texel[1] / 255.f, texel[2] / 255.f, 1.f};
}

void Dress(GameObject& ball, float radius, const SkinLooks::BallLook& look)
{
    ContentKit::Draw(ball, ContentKit::SphereMesh(radius), Surface(look));
    // A glow alpha of zero means that the look has no shell.
    if (look.glow.a <= 0.f)
        return;
    GameObject& shell = ContentKit::Child(ball.GetTransform(), "Glow");
    ContentKit::Draw(shell, ContentKit::SphereMesh(radius * ShellScale), Shell(look));
}
} // namespace BallSkin
