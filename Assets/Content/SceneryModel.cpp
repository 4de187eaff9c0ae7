/*
 * Builds a background as a tree of game objects from a Scenery look. Build makes a distant group
 * that follows the camera, holding the sky, stars, orb, clouds and ranges, and then the ground or
 * two kinds of water beside it. Each part's mesh comes from a maker function through Cached, so a
 * second copy of a look reuses the first one's geometry, and Paint hands out the few materials
 * they all share. Colours are baked into the vertices, so parts with different colours can share a
 * material. The Background component on the root receives the water objects to choose between.
 */
#include "Assets/Content/SceneryModel.h"

#include "Assets/scripts/Presentation/Background.h"
#include "Assets/scripts/Presentation/FollowCamera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace SceneryModel
{
namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::Mesh;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;
using namespace Scenery;

constexpr float DegToRad = 3.14159265f / 180.f;
const Vector3 TowardsCamera{0.f, 0.f, -1.f};
const Vector3 Up{0.f, 1.f, 0.f};
// How far the surface reaches ahead of the camera, just short of the sky.
constexpr float SurfaceReach = SkyDistance - 2.f;
// At the far edge, 378 ahead, this half width covers bearings up to about 50 degrees on either
// side.
constexpr float SurfaceHalfWidth = 450.f;

Vector4 Rgba(const Color& c)
{
    return Vector4(c.r, c.g, c.b, c.a);
}

// The height at `distance` that is seen at `elevation` degrees from the race camera's eye.
float HeightSeenAt(float distance, float elevation)
{
    // Placing things by angle lets parts at different depths line up for the eye. At distance 380
    // an elevation of 5 degrees gives 3.7 + 33.2, about 36.9; a negative elevation gives a point
    // below the eye.
    return EyeY + distance * std::tan(elevation * DegToRad);
}

float SideSeenAt(float distance, float bearing)
{
    // Bearing 0 is straight ahead and negative bearings go to the left, as in Orb.
    return distance * std::tan(bearing * DegToRad);
}

// Leaves the texture coordinates at their default, so it suits the parts drawn without a texture;
// Billboard fills in its own vertices because puffs and glows need them.
uint32_t Vertex(Mesh& mesh, const Vector3& p, const Color& c, const Vector3& normal)
{
    Platform::Vertex v;
    v.position = p;
    v.normal = normal;
    v.color = Rgba(c);
    return mesh.AddVertex(v);
}

// A flat quad at depth z facing the camera.
void Billboard(Mesh& mesh, Vector2 centre, Vector2 half, float z, const Color& c, bool textured = false)
{
    const Vector2 corners[4] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
    uint32_t ids[4];
    for (int i = 0; i < 4; ++i)
    {
        Platform::Vertex v;
        v.position = Vector3(centre + corners[i] * half, z);
        v.normal = TowardsCamera;
        // Textured corners map -1..1 to 0..1, so the whole picture covers the quad. Otherwise all
        // four corners read the same point.
        v.uv = textured ? (corners[i] + 1.f) * 0.5f : Vector2(0.5f);
        v.color = Rgba(c);
        ids[i] = mesh.AddVertex(v);
    }
    mesh.AddTriangle(ids[0], ids[1], ids[2], TowardsCamera);
    mesh.AddTriangle(ids[0], ids[2], ids[3], TowardsCamera);
}

void Disc(Mesh& mesh, Vector2 centre, float radius, float z, const Color& c)
{
    constexpr int Segments = 48;
    const uint32_t middle = Vertex(mesh, Vector3(centre, z), c, TowardsCamera);
    uint32_t previous = 0;
    // The rim has 49 vertices for 48 triangles: the first one just seeds `previous`, and the last
    // lies on top of it to close the circle.
    for (int i = 0; i <= Segments; ++i)
    {
        const float a = float(i) / Segments * 2.f * 3.14159265f;
        const uint32_t id =
            Vertex(mesh, Vector3(centre + Vector2(std::cos(a), std::sin(a)) * radius, z), c, TowardsCamera);
        if (i > 0)
            mesh.AddTriangle(middle, previous, id, TowardsCamera);
        previous = id;
    }
}

std::shared_ptr<Mesh> SkyMesh(const Look& look)
{
    auto mesh = std::make_shared<Mesh>();
    constexpr float HalfWidth = 520.f;
    uint32_t left = 0, right = 0;
    // One row of vertices per degree, from below the horizon up to 50, with the colour blended
    // between rows. Colour stops are thus sampled at whole degrees: one at 2.5 is seen through
    // rows 2 and 3. Steps of 1 are exact in a float, so the row at 50 is included.
    for (float e = -12.f; e <= 50.f; e += 1.f)
    {
        const float y = HeightSeenAt(SkyDistance, e);
        const Color c = SkyAt(look, e);
        const uint32_t l = Vertex(*mesh, Vector3(-HalfWidth, y, SkyDistance), c, TowardsCamera);
        const uint32_t r = Vertex(*mesh, Vector3(HalfWidth, y, SkyDistance), c, TowardsCamera);
        if (e > -12.f)
        {
            mesh->AddTriangle(left, right, r, TowardsCamera);
            mesh->AddTriangle(left, r, l, TowardsCamera);
        }
        left = l;
        right = r;
    }
    return mesh;
}

// A range as a strip standing on the water: its outline on top, the base colour at the foot.
std::shared_ptr<Mesh> RangeMesh(const Range& range)
{
    auto mesh = std::make_shared<Mesh>();
    // The width grows with the distance, so every range spans the same bearings, about 40 degrees
    // each way. WindowsMesh and the icon use the same 0.85 and must change with it, or windows and
    // icon would no longer match the outline.
    const float halfWidth = range.distance * 0.85f;
    // The foot goes 3 units below the surface so that no gap opens between the range and the
    // water.
    const float foot = SurfaceY - 3.f;
    uint32_t lowPrevious = 0, highPrevious = 0;
    bool first = true;
    for (const Vector2& point : Outline(range))
    {
        const float x = (point.x - 0.5f) * 2.f * halfWidth;
        const uint32_t low = Vertex(*mesh, Vector3(x, foot, range.distance), range.base, TowardsCamera);
        // The colour follows the outline's own height, so a crest at 0.5 gets halfway to the top
        // colour and just a crest at 1 gets all of it.
        const uint32_t high = Vertex(*mesh, Vector3(x, SurfaceY + point.y * range.height, range.distance),
                                     Mix(range.base, range.top, point.y), TowardsCamera);
        if (!first)
        {
            // Where two outline points share an x, the quad between them has no area; the next
            // quad starts at the new height, and that gives towers their upright sides.
            mesh->AddTriangle(lowPrevious, low, high, TowardsCamera);
            mesh->AddTriangle(lowPrevious, high, highPrevious, TowardsCamera);
        }
        first = false;
        lowPrevious = low;
        highPrevious = high;
    }
    return mesh;
}

// Lit windows in rows over the towers of a city range, a little in front of it.
std::shared_ptr<Mesh> WindowsMesh(const Range& range)
{
    auto mesh = std::make_shared<Mesh>();
    const std::vector<Vector2> outline = Outline(range);
    const float halfWidth = range.distance * 0.85f;
    // Slightly nearer than the towers, so the windows are not lost in the wall behind them.
    const float z = range.distance - 0.4f;
    const Color warm{1.f, 0.86f, 0.45f, 1.f}, cool{0.75f, 0.88f, 1.f, 1.f};
    constexpr float StepX = 2.4f, StepY = 3.f;
    uint32_t n = 0;
    for (float x = -halfWidth; x < halfWidth; x += StepX)
    {
        // Stopping 2 below the roof keeps a window, 0.7 tall each way from its centre, under the
        // roofline. With a range height of 40 and an outline of 0.5, top is 16.5 and the rows
        // stand at 0, 3, 6, 9, 12 and 15.
        const float top = SurfaceY + HeightAt(outline, x / (2.f * halfWidth) + 0.5f) * range.height - 2.f;
        // n counts every place in the grid, lit or dark, so each has its own hash value. About 42
        // in 100 are lit, and the second seed picks the warm colour for about four in five of
        // those.
        for (float y = SurfaceY + 1.5f; y < top; y += StepY, ++n)
            if (Hash01(range.seed + 77u, n) < 0.42f)
                Billboard(*mesh, Vector2(x, y), Vector2(0.55f, 0.7f), z,
                          Hash01(range.seed + 78u, n) < 0.8f ? warm : cool);
    }
    return mesh;
}

std::shared_ptr<Mesh> OrbMesh(const Look& look)
{
    auto mesh = std::make_shared<Mesh>();
    const Orb& orb = look.orb;
    const float z = SkyDistance - 6.f;
    const Vector2 centre(SideSeenAt(z, orb.bearing), HeightSeenAt(z, orb.elevation));
    // The radius is an angle too: 2 degrees at this depth make about 13 units.
    const float radius = z * std::tan(orb.radius * DegToRad);
    Disc(*mesh, centre, radius, z, orb.color);
    // The crescent is made by covering, not cutting: a smaller disc in the sky's colour sits 0.5
    // nearer the camera, shifted right and up, and leaves a lit sickle at the lower left. The
    // cover has one colour, the sky's at the orb's own elevation.
    if (orb.crescent)
        Disc(*mesh, centre + Vector2(radius * 0.45f, radius * 0.2f), radius * 0.85f, z - 0.5f,
             SkyAt(look, orb.elevation));
    return mesh;
}

std::shared_ptr<Mesh> GlowMesh(const Look& look)
{
    auto mesh = std::make_shared<Mesh>();
    const Orb& orb = look.orb;
    // Two units behind the orb, so the disc stands in front of its own glow.
    const float z = SkyDistance - 4.f;
    const Vector2 centre(SideSeenAt(z, orb.bearing), HeightSeenAt(z, orb.elevation));
    const float radius = z * std::tan(orb.radius * DegToRad);
    // The quad reaches four orb radii from the centre, and the soft dot texture fades the glow out
    // towards its edges.
    Billboard(*mesh, centre, Vector2(radius * 4.f), z, orb.glow, true);
    return mesh;
}

std::shared_ptr<Mesh> StarsMesh(const Look& look)
{
    auto mesh = std::make_shared<Mesh>();
    const float z = SkyDistance - 1.f;
    for (int i = 0; i < look.stars; ++i)
    {
        const uint32_t k = static_cast<uint32_t>(i);
        // Multiplying two hashes crowds the stars towards the horizon: the product averages 0.25,
        // so that term adds 10 on average out of a possible 40. The last term spreads the lowest
        // stars a little. Elevations run from 1 to 45 degrees.
        const float elevation = 1.f + 40.f * Hash01(501, k) * Hash01(502, k) + 4.f * Hash01(506, k);
        const float bearing = -48.f + 84.f * Hash01(503, k);
        const float size = 0.35f + 0.55f * Hash01(504, k);
        const float light = 0.6f + 0.4f * Hash01(505, k);
        // The blue channel falls more slowly than the others, so dim stars are slightly bluer: a
        // light of 0.6 gets 0.62 blue, a light of 1 stays white.
        Billboard(*mesh, Vector2(SideSeenAt(z, bearing), HeightSeenAt(z, elevation)), Vector2(size), z,
                  Color{light, light, light * 0.95f + 0.05f, 1.f});
    }
    return mesh;
}

// Clouds: clusters of soft puffs drifting over the far ranges.
std::shared_ptr<Mesh> CloudsMesh(const Look& look)
{
    auto mesh = std::make_shared<Mesh>();
    const float z = SkyDistance - 12.f;
    for (int c = 0; c < look.clouds; ++c)
    {
        const uint32_t k = static_cast<uint32_t>(c);
        // Each cloud gets its own equal slot between -42 and 30 degrees and a random place inside
        // it. Four clouds have 18 degrees each, so they spread out instead of piling up.
        const float bearing = -42.f + 72.f * (float(c) + Hash01(601, k)) / float(std::max(look.clouds, 1));
        const float elevation = 5.f + 12.f * Hash01(602, k);
        const Vector2 centre(SideSeenAt(z, bearing), HeightSeenAt(z, elevation));
        const float size = 10.f + 10.f * Hash01(603, k);
        constexpr int Puffs = 7;
        for (int p = 0; p < Puffs; ++p)
        {
            // Sixteen indices are set aside per cloud, so puffs of different clouds never share a
            // hash value. Puffs must stay at or below 16 for that to hold.
            const uint32_t q = k * 16u + static_cast<uint32_t>(p);
            // Runs from -1 at the first puff through 0 at the middle one to 1 at the last. The
            // middle puffs are lifted and larger, the end ones stay on the base line, which gives
            // a flat-bottomed heap.
            const float spread = (float(p) / (Puffs - 1) - 0.5f) * 2.f;
            const Vector2 offset(spread * size * 1.6f,
                                 (1.f - spread * spread) * size * 0.35f * Hash01(604, q));
            const float puff =
                size * (0.9f + 0.6f * (1.f - std::abs(spread))) * (0.8f + 0.4f * Hash01(605, q));
            // Each puff lies 0.05 nearer than the one before, so overlapping puffs do not share a
            // depth and flicker.
            Billboard(*mesh, centre + offset, Vector2(puff, puff * 0.7f), z - float(p) * 0.05f, look.cloud,
                      true);
        }
    }
    return mesh;
}

// The water or ground from under the camera to the horizon, darker near and paler far.
std::shared_ptr<Mesh> SurfaceMesh(const Color& nearColor, const Color& farColor)
{
    auto mesh = std::make_shared<Mesh>();
    // Rows are closer together near the camera because the square root below changes fastest
    // there, and colours are blended in straight lines between rows. The first row lies 40 behind
    // the origin so the surface also covers the ground under the camera.
    const float rows[] = {-40.f, 0.f, 10.f, 20.f, 35.f, 55.f, 80.f, 120.f, 170.f, 240.f, 310.f, SurfaceReach};
    uint32_t left = 0, right = 0;
    bool first = true;
    for (float z : rows)
    {
        // At z = 10 this is the root of 50 / 418, about 0.35, so a third of the change to the far
        // colour is over within the first 50 units.
        const float t = std::sqrt(std::clamp((z + 40.f) / (SurfaceReach + 40.f), 0.f, 1.f));
        const Color c = Mix(nearColor, farColor, t);
        const uint32_t l = Vertex(*mesh, Vector3(-SurfaceHalfWidth, 0.f, z), c, Up);
        const uint32_t r = Vertex(*mesh, Vector3(SurfaceHalfWidth, 0.f, z), c, Up);
        if (!first)
        {
            mesh->AddTriangle(left, right, r, Up);
            mesh->AddTriangle(left, r, l, Up);
        }
        first = false;
        left = l;
        right = r;
    }
    return mesh;
}

// Glints lying on the water along the level, thinning out to the sides; they stay where they are
// so they pass by as the runners go.
std::shared_ptr<Mesh> GlintsMesh(const Look& look)
{
    auto mesh = std::make_shared<Mesh>();
    constexpr int Count = 2400;
    for (int i = 0; i < Count; ++i)
    {
        const uint32_t k = static_cast<uint32_t>(i);
        const float side = (Hash01(701, k) - 0.5f) * 2.f;
        // Squaring while keeping the sign draws glints to the middle: a side of 0.5 lands at 30,
        // so about half of them lie within 30 of the centre line though they reach out to 120.
        const float x = side * std::abs(side) * 120.f;
        const float z = -40.f + 860.f * Hash01(702, k);
        const float length = 0.25f + 0.8f * Hash01(703, k);
        const float depth = 0.1f + 0.15f * Hash01(704, k);
        Color c = look.glint;
        // Each glint keeps between half and all of the look's opacity, so they do not look stamped
        // from one mould.
        c.a *= 0.5f + 0.5f * Hash01(705, k);
        const Vector3 corners[4] = {{x - length, 0.f, z - depth},
                                    {x + length, 0.f, z - depth},
                                    {x + length, 0.f, z + depth},
                                    {x - length, 0.f, z + depth}};
        uint32_t ids[4];
        for (int j = 0; j < 4; ++j)
            ids[j] = Vertex(*mesh, corners[j], c, Up);
        mesh->AddTriangle(ids[0], ids[1], ids[2], Up);
        mesh->AddTriangle(ids[0], ids[2], ids[3], Up);
    }
    return mesh;
}

// The backgrounds' meshes are made once per look and shared by every copy.
std::shared_ptr<Mesh> Cached(const std::string& key, const std::function<std::shared_ptr<Mesh>()>& make)
{
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    // The key alone decides: on a hit `make` is not run, so the key must name both the look and
    // the part. Two looks of one name would share meshes, and a look changed later under the same
    // name keeps its old ones. The static map holds the meshes until the program ends.
    std::shared_ptr<Mesh>& mesh = cache[key];
    if (!mesh)
        mesh = make();
    return mesh;
}

// Vertex colours carry the look; every part draws with one of three shared materials.
std::shared_ptr<Platform::Material> Paint(bool transparent, bool soft)
{
    static std::shared_ptr<Platform::Material> opaque, blended, puffs;
    // Soft wins over transparent, and a soft material is always made transparent too. Each slot is
    // filled on first use and then shared, so changing the returned material would change every
    // part that draws with it.
    std::shared_ptr<Platform::Material>& slot = soft ? puffs : transparent ? blended : opaque;
    if (!slot)
    {
        slot = Platform::Material::Create(Platform::ShaderKind::Unlit, Color{1.f, 1.f, 1.f, 1.f},
                                          soft          ? "SceneryPuffs"
                                          : transparent ? "SceneryBlended"
                                                        : "Scenery");
        slot->SetTransparent(transparent || soft);
        if (soft)
            slot->SetMainTexture(Platform::Texture::SoftDot());
    }
    return slot;
}

GameObject& Part(Platform::Transform& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 bool transparent = false, bool soft = false)
{
    GameObject& part = GameObject::Create(name, &parent);
    auto& renderer = part.AddComponent<Platform::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(Paint(transparent, soft));
    return part;
}

GameObject& Surface(Platform::Transform& parent, const std::string& key, const Color& nearColor,
                    const Color& farColor)
{
    GameObject& surface =
        Part(parent, "Surface", Cached(key, [&] { return SurfaceMesh(nearColor, farColor); }));
    surface.GetTransform().SetLocalPosition(Vector3(0.f, SurfaceY, 0.f));
    // The surface moves with the camera, so its near and far colours stay at the same distance
    // from the viewer and its far edge is not reached.
    surface.AddComponent<FollowCamera>();
    return surface;
}
} // namespace

GameObject& Build(const Look& look)
{
    // The name is both the object's name and the start of every mesh key, so it must not be null
    // and must differ between looks.
    const std::string key = look.name;
    GameObject& root = GameObject::Create(look.name);
    Background& background = root.AddComponent<Background>();

    GameObject& distant = GameObject::Create("Distant", &root.GetTransform());
    distant.AddComponent<FollowCamera>();
    Platform::Transform& ahead = distant.GetTransform();
    Part(ahead, "Sky", Cached(key + "/Sky", [&] { return SkyMesh(look); }));
    if (look.stars > 0)
        Part(ahead, "Stars", Cached(key + "/Stars", [&] { return StarsMesh(look); }));
    if (look.hasOrb)
    {
        Part(ahead, "Orb", Cached(key + "/Orb", [&] { return OrbMesh(look); }));
        Part(ahead, "Glow", Cached(key + "/Glow", [&] { return GlowMesh(look); }), true, true);
    }
    if (look.clouds > 0)
        Part(ahead, "Clouds", Cached(key + "/Clouds", [&] { return CloudsMesh(look); }), true, true);
    // The index goes into the key because two ranges of a look may have the same shape but
    // different seeds or colours.
    for (size_t i = 0; i < look.ranges.size(); ++i)
    {
        const Range& range = look.ranges[i];
        const std::string name = "Range" + std::to_string(i);
        Part(ahead, name, Cached(key + "/" + name, [&] { return RangeMesh(range); }));
        if (range.windows)
            Part(ahead, name + "Windows",
                 Cached(key + "/" + name + "Windows", [&] { return WindowsMesh(range); }));
    }

    if (!look.water)
    {
        // A dry scenery returns early with this flag cleared and both water handles left unset, so
        // code that uses them has to check the flag first.
        background.m_useWater = false;
        GameObject& ground = GameObject::Create("Ground", &root.GetTransform());
        Surface(ground.GetTransform(), key + "/Ground", look.nearSurface, look.farSurface);
        return root;
    }
    GameObject& basic = GameObject::Create("BasicWater", &root.GetTransform());
    Surface(basic.GetTransform(), key + "/BasicWater", look.nearSurface, look.farSurface);
    GameObject& better = GameObject::Create("BetterWater", &root.GetTransform());
    Surface(better.GetTransform(), key + "/BetterWater", look.betterNear, look.betterFar);
    // The glints hang from BetterWater itself, beside its Surface child and not below it. They are
    // therefore hidden and shown with the better water but do not inherit the surface's following
    // of the camera.
    GameObject& glints = Part(better.GetTransform(), "Glints",
                              Cached(key + "/Glints", [&] { return GlintsMesh(look); }), true);
    // Raised 0.03 above the water so the two flat layers do not fight over the same depth.
    glints.GetTransform().SetLocalPosition(Vector3(0.f, SurfaceY + 0.03f, 0.f));
    background.m_basicWater = Platform::Handle<GameObject>(&basic);
    background.m_betterWater = Platform::Handle<GameObject>(&better);
    // The plain water until the cohort's choice is applied.
    better.SetActive(false);
    return root;
}
} // namespace SceneryModel
