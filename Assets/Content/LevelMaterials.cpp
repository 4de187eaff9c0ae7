/*
 * Turns a material name into a shared material. Get asks the asset registry for the name's key
 * first and falls back to Make, which holds the recipes, then stores the result for the next
 * request; Team picks a trim name and goes through Get. Callers hold the same instance, so a
 * property changed on it shows on everything drawn with it.
 */
#include "Assets/Content/LevelMaterials.h"

#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Texture.h"

#include <string>

namespace LevelMaterials
{
namespace
{
using Platform::Color;
using Platform::Material;
using Platform::ShaderKind;

// Builds a new material on each call and keeps none; Get is what holds it to one instance per
// name.
std::shared_ptr<Material> Make(std::string_view name)
{
    const std::string n(name);
    auto lit = [&](const Color& c) { return Material::Create(ShaderKind::Lit, c, n); };
    auto glass = [&](const Color& c, float alpha)
    {
        auto m = Material::Create(ShaderKind::Lit, c, n);
        m->SetTransparent(true);
        m->SetFloat("_Alpha", alpha);
        return m;
    };
    if (n == "Floor")
    {
        auto m = Material::Create(ShaderKind::Track, Floor, n);
        m->SetColor("_PassedColor", FloorPassed);
        // A start value: LevelScene lists this material among those the master feeds with the
        // player's position.
        m->SetFloat("_PlayerZ", -100.f);
        return m;
    }
    if (n == "FloorEdge")
        return lit(Color{0.62f, 0.64f, 0.7f, 1.f});
    if (n == "Metal")
        return lit(Color{0.55f, 0.58f, 0.63f, 1.f});
    if (n == "Dark")
        return lit(Color{0.22f, 0.23f, 0.27f, 1.f});
    if (n == "Wood")
        return lit(Color{0.62f, 0.42f, 0.24f, 1.f});
    if (n == "White")
        return lit(Color{0.97f, 0.97f, 0.97f, 1.f});
    if (n == "Glass")
        return glass(Color{0.6f, 0.88f, 1.f, 1.f}, 0.45f);
    if (n == "GlassPiece")
        return glass(Color{0.6f, 0.88f, 1.f, 1.f}, 0.6f);
    if (n == "Wall")
        return glass(Color{0.3f, 0.7f, 1.f, 1.f}, 0.65f);
    if (n == "Belt")
    {
        auto m = Material::Create(ShaderKind::Lit, Color{1.f, 1.f, 1.f, 1.f}, n);
        m->SetMainTexture(
            Platform::Texture::Stripes(64, 4, Color{0.2f, 0.2f, 0.24f, 1.f}, Color{0.95f, 0.8f, 0.2f, 1.f}));
        // Repeats the stripes eight times along V and once across.
        m->SetTextureScale("_MainTex", Platform::Vector2(1.f, 8.f));
        return m;
    }
    if (n == "Closed")
        return lit(Color{0.9f, 0.16f, 0.14f, 1.f});
    if (n == "Open")
        return lit(Color{0.2f, 0.8f, 0.3f, 1.f});
    if (n == "Team0")
        return lit(PlayerTeam);
    if (n == "Team1")
        return lit(OpponentTeam);
    if (n == "Ball0")
        return lit(Color{0.3f, 0.62f, 1.f, 1.f});
    if (n == "Ball1")
        return lit(Color{1.f, 0.66f, 0.25f, 1.f});
    if (n == "Gold")
        return lit(Color{1.f, 0.78f, 0.2f, 1.f});
    if (n == "Finish")
    {
        auto m = Material::Create(ShaderKind::Lit, Color{1.f, 1.f, 1.f, 1.f}, n);
        m->SetMainTexture(
            Platform::Texture::Checker(64, 8, Color{0.1f, 0.1f, 0.1f, 1.f}, Color{1.f, 1.f, 1.f, 1.f}));
        return m;
    }
    if (n == "Platform")
        return lit(Color{0.95f, 0.85f, 0.55f, 1.f});
    if (n == "Text")
        return Material::Create(ShaderKind::Text, Color{1.f, 1.f, 1.f, 1.f}, n);
    // The length test runs before n[5] is read, so "Final" alone fails here and ends at the error
    // below, as does "Final6".
    if (n.rfind("Final", 0) == 0 && n.size() == 6 && n[5] >= '0' && n[5] <= '5')
    {
        // The bonus floors warm up wall after wall, from the plain floor towards gold.
        const float t = float(n[5] - '0') / 5.f;
        // Final0 has t = 0 and the plain floor's 0.86, 0.87, 0.9; Final3 has t = 0.6 and 0.944,
        // 0.828, 0.57; Final5 ends at 1, 0.8, 0.35.
        return lit(Color{0.86f + 0.14f * t, 0.87f - 0.07f * t, 0.9f - 0.55f * t, 1.f});
    }
    // An unknown name still yields a material, in loud magenta. Get stores it too, so later
    // requests for that name log nothing.
    Platform::Log::Error("no level material named " + n);
    return lit(Color{1.f, 0.f, 1.f, 1.f});
}
} // namespace

std::shared_ptr<Material> Get(std::string_view name)
{
    const std::string key = "Materials/" + std::string(name);
    if (Platform::AssetRegistry::Has(key))
        return Platform::AssetRegistry::Get<Material>(key);
    auto made = Make(name);
    Platform::AssetRegistry::Set<Material>(key, made);
    return made;
}

std::shared_ptr<Material> Team(bool player)
{
    return Get(player ? "Team0" : "Team1");
}
} // namespace LevelMaterials
