/*
 * Describes eight sceneries as plain data and turns them into scenery templates, icons and shared
 * background assets. One function per scenery fills a Look, and Banks keeps them all in a static
 * map that Bank, Register and Configure read. A look's name ties its parts together: it makes the
 * template name, the asset key and the icon's cache key, so it must be unique across both banks.
 * The assets hold template names only, so Register has to run before a scenery is instantiated
 * from one.
 */
#include "Assets/Content/BackgroundsContent.h"

#include "Assets/Content/Scenery.h"
#include "Assets/Content/SceneryIcon.h"
#include "Assets/Content/SceneryModel.h"
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Templates.h"

#include <map>
#include <memory>

namespace BackgroundsContent
{
namespace
{
using Platform::Color;
using Scenery::Look;
using Scenery::Orb;
using Scenery::Range;
using Scenery::Shape;

// Alpha defaults to 1, so the calls with four arguments pick out the partly see-through colours.
constexpr Color Rgb(float r, float g, float b, float a = 1.f)
{
    return Color{r, g, b, a};
}

// The improved set: a turquoise lagoon, a sunset over the peaks, a harbour city at night and a
// glacier bay.
Look Lagoon()
{
    Look l;
    l.name = "Lagoon";
    // As in every look here, the first numbers of the sky entries start at 0 and rise.
    l.sky = {
        {0.f, Rgb(0.84f, 0.94f, 1.f)}, {6.f, Rgb(0.55f, 0.80f, 0.98f)}, {25.f, Rgb(0.28f, 0.58f, 0.93f)}};
    l.ranges = {
        {Shape::Peaks, 355.f, 30.f, Rgb(0.60f, 0.72f, 0.88f), Rgb(0.76f, 0.87f, 0.97f), 11},
        {Shape::Hills, 270.f, 13.f, Rgb(0.24f, 0.62f, 0.38f), Rgb(0.46f, 0.76f, 0.58f), 12},
    };
    // The flag and the orb are set together; looks without an orb leave both at Look's defaults.
    l.hasOrb = true;
    l.orb = Orb{12.f, 3.f, 1.6f, Rgb(1.f, 0.98f, 0.85f), Rgb(1.f, 0.95f, 0.7f, 0.6f), false};
    l.clouds = 6;
    l.nearSurface = Rgb(0.08f, 0.55f, 0.72f);
    l.farSurface = Rgb(0.50f, 0.84f, 0.92f);
    l.betterNear = Rgb(0.02f, 0.45f, 0.66f);
    l.betterFar = Rgb(0.45f, 0.86f, 0.93f);
    return l;
}

Look Sunset()
{
    Look l;
    l.name = "SunsetPeaks";
    l.sky = {{0.f, Rgb(1.f, 0.80f, 0.45f)},
             {3.f, Rgb(0.98f, 0.55f, 0.38f)},
             {10.f, Rgb(0.78f, 0.36f, 0.50f)},
             {28.f, Rgb(0.30f, 0.20f, 0.50f)}};
    l.ranges = {
        {Shape::Peaks, 355.f, 34.f, Rgb(0.50f, 0.28f, 0.48f), Rgb(0.78f, 0.48f, 0.52f), 21},
        {Shape::Peaks, 300.f, 20.f, Rgb(0.33f, 0.16f, 0.35f), Rgb(0.52f, 0.28f, 0.42f), 22},
    };
    l.hasOrb = true;
    l.orb = Orb{2.2f, -22.f, 2.6f, Rgb(1.f, 0.90f, 0.55f), Rgb(1.f, 0.62f, 0.30f, 0.8f), false};
    l.clouds = 4;
    // Only this look gives its clouds a colour; the others with clouds keep Look's default.
    l.cloud = Rgb(1.f, 0.72f, 0.62f, 0.7f);
    l.nearSurface = Rgb(0.36f, 0.24f, 0.52f);
    l.farSurface = Rgb(0.98f, 0.66f, 0.50f);
    l.betterNear = Rgb(0.26f, 0.16f, 0.44f);
    l.betterFar = Rgb(1.f, 0.70f, 0.45f);
    l.glint = Rgb(1.f, 0.82f, 0.55f, 0.7f);
    return l;
}

Look HarbourNight()
{
    Look l;
    l.name = "HarbourNight";
    l.sky = {
        {0.f, Rgb(0.30f, 0.26f, 0.50f)}, {6.f, Rgb(0.13f, 0.14f, 0.34f)}, {25.f, Rgb(0.04f, 0.06f, 0.18f)}};
    // Only these ranges pass a seventh value; in the other looks it keeps its default.
    l.ranges = {
        {Shape::City, 340.f, 26.f, Rgb(0.16f, 0.17f, 0.34f), Rgb(0.22f, 0.21f, 0.40f), 31, true},
        {Shape::City, 280.f, 14.f, Rgb(0.08f, 0.09f, 0.20f), Rgb(0.12f, 0.12f, 0.26f), 32, true},
    };
    l.hasOrb = true;
    l.orb = Orb{6.f, -20.f, 1.5f, Rgb(0.98f, 0.96f, 0.85f), Rgb(0.7f, 0.75f, 1.f, 0.35f), true};
    // A look with stars leaves its cloud count at the default, here and in Twilight.
    l.stars = 260;
    l.nearSurface = Rgb(0.04f, 0.07f, 0.18f);
    l.farSurface = Rgb(0.24f, 0.22f, 0.44f);
    l.betterNear = Rgb(0.02f, 0.05f, 0.16f);
    l.betterFar = Rgb(0.30f, 0.26f, 0.50f);
    l.glint = Rgb(1.f, 0.85f, 0.5f, 0.55f);
    return l;
}

Look Glacier()
{
    Look l;
    l.name = "GlacierBay";
    l.sky = {
        {0.f, Rgb(0.93f, 0.97f, 1.f)}, {8.f, Rgb(0.70f, 0.85f, 0.97f)}, {25.f, Rgb(0.45f, 0.68f, 0.92f)}};
    l.ranges = {
        {Shape::Peaks, 355.f, 40.f, Rgb(0.97f, 0.99f, 1.f), Rgb(0.66f, 0.77f, 0.90f), 41},
        {Shape::Peaks, 285.f, 16.f, Rgb(0.80f, 0.90f, 0.98f), Rgb(0.48f, 0.64f, 0.82f), 42},
    };
    l.clouds = 3;
    l.nearSurface = Rgb(0.10f, 0.36f, 0.56f);
    l.farSurface = Rgb(0.62f, 0.82f, 0.94f);
    l.betterNear = Rgb(0.05f, 0.30f, 0.52f);
    l.betterFar = Rgb(0.70f, 0.88f, 0.97f);
    return l;
}

// The plain set: a green meadow lake, a dry desert, a pine forest lake and a twilight bay.
Look Meadow()
{
    Look l;
    l.name = "MeadowLake";
    l.sky = {
        {0.f, Rgb(0.86f, 0.94f, 0.98f)}, {10.f, Rgb(0.50f, 0.76f, 0.96f)}, {25.f, Rgb(0.35f, 0.64f, 0.94f)}};
    l.ranges = {
        {Shape::Hills, 350.f, 22.f, Rgb(0.45f, 0.66f, 0.62f), Rgb(0.70f, 0.84f, 0.82f), 51},
        {Shape::Hills, 260.f, 10.f, Rgb(0.36f, 0.68f, 0.30f), Rgb(0.55f, 0.80f, 0.45f), 52},
    };
    l.clouds = 5;
    l.nearSurface = Rgb(0.12f, 0.45f, 0.70f);
    l.farSurface = Rgb(0.55f, 0.78f, 0.92f);
    l.betterNear = Rgb(0.06f, 0.38f, 0.66f);
    l.betterFar = Rgb(0.60f, 0.84f, 0.95f);
    return l;
}

Look Desert()
{
    Look l;
    l.name = "Desert";
    l.sky = {
        {0.f, Rgb(1.f, 0.90f, 0.72f)}, {8.f, Rgb(0.72f, 0.82f, 0.95f)}, {25.f, Rgb(0.42f, 0.66f, 0.94f)}};
    l.ranges = {
        {Shape::Mesas, 350.f, 24.f, Rgb(0.78f, 0.42f, 0.28f), Rgb(0.92f, 0.68f, 0.52f), 61},
        {Shape::Dunes, 250.f, 9.f, Rgb(0.93f, 0.70f, 0.40f), Rgb(0.97f, 0.82f, 0.58f), 62},
    };
    l.hasOrb = true;
    l.orb = Orb{13.f, -20.f, 1.4f, Rgb(1.f, 1.f, 0.9f), Rgb(1.f, 0.95f, 0.75f, 0.7f), false};
    l.nearSurface = Rgb(0.84f, 0.62f, 0.36f);
    l.farSurface = Rgb(0.97f, 0.84f, 0.62f);
    // The only look to switch water off, and the only one to leave betterNear and betterFar at
    // their defaults.
    l.water = false;
    return l;
}

Look ForestLake()
{
    Look l;
    l.name = "ForestLake";
    l.sky = {
        {0.f, Rgb(1.f, 0.92f, 0.80f)}, {7.f, Rgb(0.70f, 0.84f, 0.92f)}, {25.f, Rgb(0.42f, 0.65f, 0.86f)}};
    l.ranges = {
        {Shape::Hills, 355.f, 26.f, Rgb(0.36f, 0.52f, 0.56f), Rgb(0.62f, 0.74f, 0.76f), 71},
        {Shape::Forest, 270.f, 12.f, Rgb(0.08f, 0.30f, 0.20f), Rgb(0.20f, 0.42f, 0.32f), 72},
    };
    l.clouds = 3;
    l.nearSurface = Rgb(0.08f, 0.30f, 0.34f);
    l.farSurface = Rgb(0.52f, 0.70f, 0.72f);
    l.betterNear = Rgb(0.04f, 0.24f, 0.30f);
    l.betterFar = Rgb(0.62f, 0.80f, 0.80f);
    return l;
}

Look Twilight()
{
    Look l;
    l.name = "TwilightBay";
    l.sky = {
        {0.f, Rgb(0.85f, 0.55f, 0.62f)}, {6.f, Rgb(0.45f, 0.32f, 0.55f)}, {25.f, Rgb(0.14f, 0.12f, 0.34f)}};
    l.ranges = {
        {Shape::Hills, 350.f, 20.f, Rgb(0.36f, 0.26f, 0.46f), Rgb(0.58f, 0.40f, 0.56f), 81},
        {Shape::Forest, 265.f, 9.f, Rgb(0.16f, 0.11f, 0.26f), Rgb(0.26f, 0.18f, 0.34f), 82},
    };
    l.hasOrb = true;
    l.orb = Orb{7.f, -18.f, 1.3f, Rgb(1.f, 0.96f, 0.88f), Rgb(0.9f, 0.8f, 1.f, 0.3f), true};
    l.stars = 120;
    l.nearSurface = Rgb(0.12f, 0.10f, 0.26f);
    l.farSurface = Rgb(0.78f, 0.52f, 0.62f);
    l.betterNear = Rgb(0.08f, 0.07f, 0.22f);
    l.betterFar = Rgb(0.85f, 0.56f, 0.64f);
    l.glint = Rgb(1.f, 0.85f, 0.9f, 0.5f);
    return l;
}

// The looks are built on the first call and live until the program ends, so references to them may
// be kept, as Register's lambdas do. The map walks its ids in ascending order, and the order
// inside each vector is the background order that Bank and Configure pass on.
const std::map<int, std::vector<Look>>& Banks()
{
    static const std::map<int, std::vector<Look>> banks = {
        {0, {Meadow(), Desert(), ForestLake(), Twilight()}},
        {1, {Lagoon(), Sunset(), HarbourNight(), Glacier()}},
    };
    return banks;
}

// Bank, Register and Configure all take the name from here, so what they list, register and store
// agrees. Lagoon gives "Background/Lagoon", while its asset key in Configure starts with
// "Backgrounds/".
std::string TemplateName(const Look& look)
{
    return std::string("Background/") + look.name;
}

// Icons are painted once per run; every bank asset made since shares them.
std::shared_ptr<Platform::Sprite> Icon(const Look& look)
{
    static std::map<std::string, std::shared_ptr<Platform::Sprite>> icons;
    // Looking up a new name inserts an empty pointer, and the reference lets the painted sprite be
    // stored straight into that slot.
    std::shared_ptr<Platform::Sprite>& icon = icons[look.name];
    if (!icon)
        icon = SceneryIcon::Paint(look);
    return icon;
}
} // namespace

// An unknown id gives an empty list. Bank(0) starts with "Background/MeadowLake" and ends with
// "Background/TwilightBay".
std::vector<std::string> Bank(int id)
{
    std::vector<std::string> names;
    const auto bank = Banks().find(id);
    if (bank != Banks().end())
        for (const Look& look : bank->second)
            names.push_back(TemplateName(look));
    return names;
}

void Register()
{
    // The lambda outlives this loop, but its captured reference is bound to the look inside the
    // static map, not to a loop copy, so it stays valid whenever the template is built.
    for (const auto& [id, looks] : Banks())
        for (const Look& look : looks)
            Platform::Templates::Register(
                TemplateName(look), [&look]() -> Platform::GameObject& { return SceneryModel::Build(look); });
}

void Configure(BackgroundManager& manager)
{
    // Emptying the list first lets the manager be configured again without holding each bank
    // twice.
    manager.m_backgroundBanks.clear();
    for (const auto& [id, looks] : Banks())
    {
        auto bank =
            Platform::AssetRegistry::GetOrCreate<BackgroundBank>("Banks/Backgrounds/" + std::to_string(id));
        bank->Id = id;
        // The bank is shared by key and may already be filled from an earlier call, so its
        // elements are dropped before they are added again.
        bank->Elements.clear();
        for (const Look& look : looks)
        {
            auto data =
                Platform::AssetRegistry::GetOrCreate<BackgroundData>("Backgrounds/" + std::string(look.name));
            // The scenery is stored by template name and is not built here; the icon, in contrast,
            // is painted now if no earlier call has done so.
            data->m_Prefab = TemplateName(look);
            data->m_Icon = Icon(look);
            bank->Elements.push_back(data);
        }
        manager.m_backgroundBanks.push_back(bank);
    }
}
} // namespace BackgroundsContent
