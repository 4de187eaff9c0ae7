#include "Assets/Content/ModifierTemplates.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/ObstacleShell.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/ShowcaseHit.h"
#include "Assets/scripts/Obstacles/BumperTrack.h"
#include "Assets/scripts/Obstacles/Jumper.h"
#include "Assets/scripts/Obstacles/Jumper_Trigger.h"
#include "Assets/scripts/Obstacles/Tapis_Roulant.h"
#include "Assets/scripts/Obstacles/Tapis_Roulant_TextureOffset.h"
#include "Assets/scripts/Obstacles/Tapis_Roulant_Trigger.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Physics/SpringJoint.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
using namespace Platform;
using ContentKit::Block;
using ContentKit::Box;
using ContentKit::Child;
using ContentKit::SolidBlock;
using LevelMaterials::Get;
using ObstacleShell::MakeShell;
using ObstacleShell::OverFloor;
using ObstacleShell::PlateTarget;
using ObstacleShell::Recolour;
using ObstacleShell::SharedCenterX;
using ObstacleShell::SharedWidth;
using ObstacleShell::Shell;
using ObstacleShell::TrackWidth;

// Triggers stay knee-high: the tap ray takes the first collider it meets, triggers included.
constexpr float ModifierZoneHeight = 1.f;

std::string ModifierName(const char* kind, bool player)
{
    return std::string(kind) + (player ? "_Player" : "_Opponent");
}

constexpr float BeltLength = 34.f;
// Both belt textures repeat this often along the belt (the "Belt" material's own tiling), so the
// stripes and the arrows scroll together.
constexpr float BeltRepeats = 8.f;
// The belt's own speed, in world units per second, shown by the scroll.
constexpr float BeltSurfaceSpeed = 2.f;

std::shared_ptr<Mesh> QuadMesh(float width, float height)
{
    static std::map<std::pair<float, float>, std::shared_ptr<Mesh>> cache;
    std::shared_ptr<Mesh>& mesh = cache[{width, height}];
    if (!mesh)
        mesh = Mesh::Quad(width, height);
    return mesh;
}

// White chevrons pointing to +v on a clear ground, two across (one per track).
std::shared_ptr<Texture> ChevronTexture()
{
    constexpr int Size = 64;
    auto texture = std::make_shared<Texture>(Size, Size, "Chevrons");
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            const float u = (float(x) + 0.5f) / float(Size) - 0.5f; // -0.5 .. 0.5 across
            const float v = (float(y) + 0.5f) / float(Size);
            // A V whose tip is at v = 0.65: the band between two offset copies of |u|.
            const float d = v - (0.65f - 0.7f * std::abs(u));
            const bool arm = std::abs(u) < 0.36f && d < 0.f && d > -0.22f;
            texture->SetPixel(x, y, arm ? Color{1.f, 0.95f, 0.75f, 1.f} : Color{1.f, 1.f, 1.f, 0.f});
        }
    texture->MarkChanged();
    return texture;
}

std::shared_ptr<Material> ArrowsMaterial()
{
    const std::string key = "Materials/BeltArrows";
    if (AssetRegistry::Has(key))
        return AssetRegistry::Get<Material>(key);
    auto m = Material::Create(ShaderKind::Lit, Color{1.f, 1.f, 1.f, 1.f}, "BeltArrows");
    m->SetMainTexture(ChevronTexture());
    m->SetTransparent(true);
    m->SetTextureScale("_MainTex", Vector2(2.f, BeltRepeats));
    AssetRegistry::Set<Material>(key, m);
    return m;
}

GameObject& Conveyor(bool player)
{
    Shell s = MakeShell<Tapis_Roulant>(ModifierName("Conveyor", player), EObstacle::CONVEYOR_BELT, 35.f,
                                       player, ObstacleType::Shared, AutorizeWalls::No);
    Transform& root = s.root.GetTransform();
    // Lying flat with its v running towards the runners, so the scroll carries the arrows back
    // against them; mirrored in y once reversed, it carries them forward.
    GameObject& belt =
        Child(root, "Tapis", Vector3(SharedCenterX, OverFloor, 0.f), Vector3(90.f, 180.f, 0.f));
    std::shared_ptr<Material> surface = Get("Belt");
    ContentKit::Draw(belt, QuadMesh(SharedWidth, BeltLength), surface);
    GameObject& arrows = Child(belt.GetTransform(), "Arrows", Vector3(0.f, 0.f, -0.01f));
    ContentKit::Draw(arrows, QuadMesh(SharedWidth, BeltLength), ArrowsMaterial());
    auto& scroll = belt.AddComponent<Tapis_Roulant_TextureOffset>();
    scroll.tapisRoulantMat = surface;
    scroll.tapisRoulantMats = {surface, ArrowsMaterial()};
    scroll.offsetYSpeed = BeltSurfaceSpeed * BeltRepeats / BeltLength;
    s.obstacle.tapisTrans = Handle<Transform>(&belt.GetTransform());

    // Side rails in the team colour, each with a lamp strip that shows the belt's state.
    for (float x : {SharedCenterX - SharedWidth * 0.5f - 0.1f, SharedCenterX + SharedWidth * 0.5f + 0.1f})
    {
        SolidBlock(root, "Rail", Vector3(x, 0.2f, 0.f), Vector3(0.2f, 0.4f, BeltLength),
                   LevelMaterials::Team(s.player));
        GameObject& lamp = Block(root, "Lamp", Vector3(x, 0.42f, 0.f),
                                 Vector3(0.12f, 0.05f, BeltLength - 0.4f), Get("Closed"));
        Recolour(s, *lamp.GetComponent<MeshRenderer>());
    }
    GameObject& zone = Child(root, "TapisZone", Vector3(SharedCenterX, ModifierZoneHeight * 0.5f, 0.f));
    s.obstacle.zoneTrigger = Handle<Collider>(
        &Box(zone, Vector3(SharedWidth, ModifierZoneHeight, BeltLength), Vector3(0.f), true));
    zone.AddComponent<Tapis_Roulant_Trigger>().tapisScript = Handle<Tapis_Roulant>(&s.obstacle);
    SolidBlock(root, "Post", Vector3(1.45f, 1.2f, -14.5f), Vector3(0.2f, 2.4f, 0.2f), Get("Metal"));
    PlateTarget(s, Vector3(1.45f, 2.9f, -14.7f));
    return s.root;
}

constexpr float PadZ = 2.f;
constexpr Vector3 PadSize{1.7f, 0.12f, 2.f};
// The plate's parent: at rest the plate lies just over the floor (PlateDownY below it).
constexpr float SpringsY = 0.42f;

GameObject& JumperRecipe(bool player)
{
    Shell s = MakeShell<::Jumper>(ModifierName("Jumper", player), EObstacle::JUMPER, 14.f, player);
    Transform& root = s.root.GetTransform();
    const int noRunner = RacerModel::LayerOf(RacerModel::RagdollLayer);
    Block(root, "Pit", Vector3(0.f, OverFloor, PadZ), Vector3(1.95f, 0.02f, 2.3f), Get("Dark"));
    GameObject& springs = Child(root, "Springs", Vector3(0.f, SpringsY, PadZ));
    // The plate meets no runner: the launch is the jumper's doing, and a runner standing on it
    // must not hold it down.
    GameObject& plate = SolidBlock(springs.GetTransform(), "SpringPlate",
                                   Vector3(0.f, ::Jumper::PlateDownY, 0.f), PadSize, Get("Open"));
    plate.SetLayer(noRunner);
    Recolour(s, *plate.GetComponent<MeshRenderer>());
    // A ringed piston under the plate, hidden in the floor while the plate is down.
    Block(plate.GetTransform(), "Piston", Vector3(0.f, -1.15f, 0.f), Vector3(0.22f, 2.2f, 0.22f),
          Get("Metal"));
    for (int i = 0; i < 4; ++i)
        Block(plate.GetTransform(), "Coil", Vector3(0.f, -0.3f - 0.45f * float(i), 0.f),
              Vector3(0.6f, 0.06f, 0.6f), Get("Dark"));
    auto& body = plate.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                        RigidbodyConstraints::FreezeRotation);
    // What pulls the plate up: moved above it when the spring is let out.
    GameObject& top = Child(springs.GetTransform(), "SpringTop", Vector3(0.f, ::Jumper::PlateDownY, 0.f));
    top.SetLayer(noRunner);
    // A body needs a solid collider: this one stays under the floor, where nothing goes.
    auto& topCollider = top.AddComponent<SphereCollider>();
    topCollider.SetRadius(0.05f);
    topCollider.SetCenter(Vector3(0.f, -3.f, 0.f));
    auto& topBody = top.AddComponent<Rigidbody>();
    topBody.SetIsKinematic(true);
    auto& joint = plate.AddComponent<SpringJoint>();
    joint.SetConnectedBody(&topBody);
    joint.SetSpring(260.f);
    joint.SetDamper(9.f);
    s.obstacle.m_springBody = {Handle<Rigidbody>(&body)};
    s.obstacle.m_forceUp = Vector2(9.f, 11.f);
    s.obstacle.m_forceForward = Vector2(0.5f, 1.5f);
    s.obstacle.m_forceRight = Vector2(-0.8f, 0.8f);

    // The launch area over the plate is the root's own box; the waiting zone lies before it.
    Box(s.root, Vector3(PadSize.x, ModifierZoneHeight, PadSize.z),
        Vector3(0.f, ModifierZoneHeight * 0.5f, PadZ), true);
    GameObject& wait = Child(root, "WaitZone", Vector3(0.f, ModifierZoneHeight * 0.5f, -0.3f));
    Box(wait, Vector3(TrackWidth, ModifierZoneHeight, 2.f), Vector3(0.f), true);
    wait.AddComponent<Jumper_Trigger>();
    SolidBlock(root, "Post", Vector3(1.3f, 1.1f, 0.4f), Vector3(0.2f, 2.2f, 0.2f), Get("Metal"));
    PlateTarget(s, Vector3(1.3f, 2.8f, 0.2f));
    return s.root;
}

constexpr float SectionLength = 8.f;
constexpr float HingeY = 0.06f;

GameObject& BumperTrackRecipe(bool player)
{
    Shell s = MakeShell<::BumperTrack>(ModifierName("BumperTrack", player), EObstacle::BRIDGE, 20.f, player);
    Transform& root = s.root.GetTransform();
    // The slot the section turns in: it reads as a hole the section's far side goes into.
    Block(root, "Slot", Vector3(0.f, OverFloor * 0.5f, 0.f), Vector3(1.98f, 0.02f, SectionLength + 0.2f),
          Get("Dark"));
    GameObject& join = Child(root, "JoinRotation", Vector3(0.f, HingeY, 0.f));
    join.AddComponent<Rigidbody>().SetIsKinematic(true);
    SolidBlock(join.GetTransform(), "Section", Vector3(0.f), Vector3(1.9f, 0.06f, SectionLength),
               Get("Metal"));
    // Under the section, out of the way until it is turned over; then they knock runners down.
    for (int i = 0; i < 3; ++i)
    {
        GameObject& bumper =
            Block(join.GetTransform(), "Bumper", Vector3(0.f, -0.25f, -2.5f + 2.5f * float(i)),
                  Vector3(1.6f, 0.3f, 0.5f), Get("Closed"));
        bumper.SetTag("killer");
        Box(bumper, Vector3(1.6f, 0.3f, 0.5f), Vector3(0.f), true);
    }
    s.obstacle.m_joinRotation = Handle<Transform>(&join.GetTransform());
    SolidBlock(root, "Post", Vector3(1.3f, 1.1f, -4.5f), Vector3(0.2f, 2.2f, 0.2f), Get("Metal"));
    PlateTarget(s, Vector3(1.3f, 2.8f, -4.7f));
    return s.root;
}

struct ModifierRecipe
{
    const char* kind;
    std::function<GameObject&(bool)> build;
    float length;
};
} // namespace

namespace ModifierTemplates
{
void Register()
{
    const ModifierRecipe recipes[] = {
        {"Conveyor", &Conveyor, BeltLength},
        {"Jumper", &JumperRecipe, 14.f},
        {"BumperTrack", &BumperTrackRecipe, 20.f},
    };
    for (const ModifierRecipe& recipe : recipes)
    {
        for (bool player : {true, false})
            Templates::Register(ModifierName(recipe.kind, player),
                                [build = recipe.build, player]() -> GameObject& { return build(player); });
        // The sandbox stage: the player's copy on a floor of its own, hit after a second.
        Templates::Register(
            ModifierName(recipe.kind, true) + "_Hit",
            [build = recipe.build, length = recipe.length]() -> GameObject&
            {
                GameObject& root = build(true);
                const bool shared = root.GetComponent<Obstacle>()->ObstacleType == ObstacleType::Shared;
                Block(root.GetTransform(), "SandboxFloor", Vector3(shared ? SharedCenterX : 0.f, -0.25f, 0.f),
                      Vector3(shared ? SharedWidth + 0.6f : TrackWidth, 0.5f, length), Get("Floor"));
                root.AddComponent<ShowcaseHit>();
                return root;
            });
    }
}
} // namespace ModifierTemplates
