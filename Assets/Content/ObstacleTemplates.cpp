#include "Assets/Content/ObstacleTemplates.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/ObstacleShell.h"
#include "Assets/Content/ShowcaseHit.h"
#include "Assets/Content/TargetTemplate.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Bridge.h"
#include "Assets/scripts/Obstacles/Door_Trigger.h"
#include "Assets/scripts/Obstacles/DualDoor.h"
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Assets/scripts/Obstacles/GlassReservoir_Collider.h"
#include "Assets/scripts/Obstacles/GlassReservoir_Piece.h"
#include "Assets/scripts/Obstacles/GlassWall.h"
#include "Assets/scripts/Obstacles/GlassWall_Collider.h"
#include "Assets/scripts/Obstacles/GlassWall_Piece.h"
#include "Assets/scripts/Obstacles/GlassWall_Trigger.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Obstacles/SlidingDualDoor.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <functional>
#include <tuple>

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
using ObstacleShell::Posts;
using ObstacleShell::Recolour;
using ObstacleShell::SharedCenterX;
using ObstacleShell::SharedWidth;
using ObstacleShell::Shell;
using ObstacleShell::TrackWidth;

// One animated value of an opening: a property of the child at `path`, closed and open.
struct Leaf
{
    const char* path;
    AnimatedProperty property;
    float closed;
    float open;
};

// The door's animator: the triggers "open" and "close" move every leaf over half a second.
std::shared_ptr<const AnimatorController> OpenCloseController(const std::vector<Leaf>& leaves)
{
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("open");
    c->AddTrigger("close");
    AnimatorLayer& layer = c->AddLayer("Base");
    auto closed = std::make_shared<AnimationClip>("Closed");
    auto opening = std::make_shared<AnimationClip>("Open");
    for (const Leaf& leaf : leaves)
    {
        closed->Add(leaf.path, leaf.property, AnimationCurve{{0.f, leaf.closed}, {0.5f, leaf.closed}});
        opening->Add(leaf.path, leaf.property, AnimationCurve::EaseInOut(0.f, leaf.closed, 0.5f, leaf.open));
    }
    layer.AddState("Closed", closed);
    layer.AddState("Open", opening);
    layer.SetDefaultState("Closed");
    for (const auto& [from, to, trigger] :
         {std::tuple{"Closed", "Open", "open"}, std::tuple{"Open", "Closed", "close"}})
    {
        AnimatorTransition t;
        t.from = from;
        t.to = to;
        t.conditions = {{AnimatorTransition::Test::Trigger, trigger}};
        t.duration = 0.5f;
        layer.AddTransition(t);
    }
    return c;
}

constexpr float DoorZ = 2.f;
constexpr float LeafY = 1.45f;
// Open, a leaf folds down into a thin plate just under the floor's top, out of sight and out of the way.
constexpr float LeafOpenY = -0.04f;
constexpr float LeafOpenScale = 0.02f;

// Triggers stay knee-high: the tap ray takes the first collider it meets, triggers included, and
// a zone as tall as a runner would catch taps meant for the target behind it.
constexpr float ZoneHeight = 1.f;
constexpr float ZoneLength = 6.f;

// A waiting zone ending at `z` at x, reporting runners to the door.
BoxCollider& WaitingZone(::Door& door, Transform& root, const char* name, float x, float z)
{
    GameObject& zone = Child(root, name, Vector3(x, ZoneHeight * 0.5f, z - ZoneLength * 0.5f));
    zone.AddComponent<Door_Trigger>().doorScript = Handle<::Door>(&door);
    return Box(zone, Vector3(TrackWidth, ZoneHeight, ZoneLength), Vector3(0.f), true);
}

// The waiting zone in front of a door's leaf at x.
template <class Kind> BoxCollider& DoorZone(Shell<Kind>& s, const char* name, float x)
{
    return WaitingZone(s.obstacle, s.root.GetTransform(), name, x, DoorZ);
}

// A door leaf, red while it blocks; a recoloured leaf turns green while its door is open.
template <class Kind> void DoorLeaf(Shell<Kind>& s, const char* name, float x, bool recolour = true)
{
    GameObject& leaf = SolidBlock(s.root.GetTransform(), name, Vector3(x, LeafY, DoorZ),
                                  Vector3(1.81f, 2.6f, 0.2f), Get("Closed"));
    if (recolour)
        Recolour(s, *leaf.GetComponent<MeshRenderer>());
}

GameObject& MakeDoor(bool player)
{
    Shell s = MakeShell<::Door>(player ? "Door_Player" : "Door_Opponent", EObstacle::DOOR, 20.f, player);
    Posts(s, DoorZ, 3.f, 1.05f);
    SolidBlock(s.root.GetTransform(), "Lintel", Vector3(0.f, 3.1f, DoorZ), Vector3(2.35f, 0.3f, 0.3f),
               LevelMaterials::Team(s.player));
    DoorLeaf(s, "Door", 0.f);
    s.obstacle.zoneTrigger = Handle<Collider>(&DoorZone(s, "DoorZone", 0.f));
    static const std::shared_ptr<const AnimatorController> controller =
        OpenCloseController({{"Door", AnimatedProperty::LocalPositionY, LeafY, LeafOpenY},
                             {"Door", AnimatedProperty::LocalScaleY, 1.f, LeafOpenScale}});
    s.root.AddComponent<Animator>(controller);
    PlateTarget(s, Vector3(0.f, 3.95f, DoorZ - 0.2f));
    return s.root;
}

// A gate across both tracks with a leaf on each: open for one runner means closed for the other.
template <class Kind> Shell<Kind> DualGate(const std::string& name, bool player)
{
    Shell s = MakeShell<Kind>(name, EObstacle::DOOR, 20.f, player, ObstacleType::Shared, AutorizeWalls::No);
    Transform& root = s.root.GetTransform();
    for (float x : {1.05f, SharedCenterX, -3.45f})
        SolidBlock(root, "Post", Vector3(x, 1.5f, DoorZ), Vector3(0.25f, 3.f, 0.25f),
                   LevelMaterials::Team(s.player));
    SolidBlock(root, "Lintel", Vector3(SharedCenterX, 3.1f, DoorZ), Vector3(4.75f, 0.3f, 0.3f),
               LevelMaterials::Team(s.player));
    DoorLeaf(s, "Door", 0.f);
    // The colours tell the player's side; the bot's leaf stays red, raised exactly when it blocks.
    DoorLeaf(s, "DoorOpponent", -2.4f, false);
    s.obstacle.zoneTrigger = Handle<Collider>(&DoorZone(s, "DoorZone", 0.f));
    s.obstacle.extraZoneTrigger = Handle<Collider>(&DoorZone(s, "ExtraDoorZone", -2.4f));
    // "open" opens the player's leaf and closes the bot's.
    static const std::shared_ptr<const AnimatorController> controller =
        OpenCloseController({{"Door", AnimatedProperty::LocalPositionY, LeafY, LeafOpenY},
                             {"Door", AnimatedProperty::LocalScaleY, 1.f, LeafOpenScale},
                             {"DoorOpponent", AnimatedProperty::LocalPositionY, LeafOpenY, LeafY},
                             {"DoorOpponent", AnimatedProperty::LocalScaleY, LeafOpenScale, 1.f}});
    s.root.template AddComponent<Animator>(controller);
    return s;
}

GameObject& MakeDualDoor(bool player)
{
    Shell s = DualGate<::DualDoor>(player ? "DualDoor_Player" : "DualDoor_Opponent", player);
    PlateTarget(s, Vector3(SharedCenterX, 3.95f, DoorZ - 0.2f));
    return s.root;
}

constexpr float SlideLength = 1.8f;

GameObject& MakeSlidingDualDoor(bool player)
{
    Shell s =
        DualGate<::SlidingDualDoor>(player ? "SlidingDualDoor_Player" : "SlidingDualDoor_Opponent", player);
    Transform& root = s.root.GetTransform();
    // The target slides along a rail above the lintel, between the two borders: a short rail, so
    // the target moves slowly enough for a steered arc to catch it.
    Block(root, "Rail", Vector3(SharedCenterX, 3.95f, DoorZ + 0.05f),
          Vector3(SlideLength + 0.8f, 0.12f, 0.12f), Get("Metal"));
    s.obstacle.m_borderLeft = Handle<Transform>(
        &Child(root, "BorderLeft", Vector3(SharedCenterX - SlideLength * 0.5f, 3.95f, DoorZ - 0.2f))
             .GetTransform());
    s.obstacle.m_borderRight = Handle<Transform>(
        &Child(root, "BorderRight", Vector3(SharedCenterX + SlideLength * 0.5f, 3.95f, DoorZ - 0.2f))
             .GetTransform());
    PlateTarget(s, Vector3(SharedCenterX, 3.95f, DoorZ - 0.2f));
    return s.root;
}

GameObject& MakeBridge(bool player)
{
    Shell s =
        MakeShell<::Bridge>(player ? "Bridge_Player" : "Bridge_Opponent", EObstacle::BRIDGE, 25.f, player);
    Transform& root = s.root.GetTransform();
    Block(root, "Water", Vector3(0.f, OverFloor, 3.f), Vector3(TrackWidth, 0.02f, 6.f), Get("Glass"));
    Posts(s, 0.f, 3.6f, 1.15f);
    SolidBlock(root, "Crossbar", Vector3(0.f, 3.5f, 0.f), Vector3(2.55f, 0.25f, 0.25f),
               LevelMaterials::Team(s.player));
    // Raised, the deck stands across the track; lowered, it spans the water.
    GameObject& hinge = Child(root, "Hinge", Vector3(0.f, 0.1f, 0.2f), Vector3(-80.f, 0.f, 0.f));
    GameObject& deck = SolidBlock(hinge.GetTransform(), "BridgeDeck", Vector3(0.f, 0.f, 3.f),
                                  Vector3(1.8f, 0.2f, 6.f), Get("Closed"));
    Recolour(s, *deck.GetComponent<MeshRenderer>());
    PlateTarget(s, Vector3(0.f, 4.4f, -0.2f));
    // Runners wait on the bank, before the raised deck.
    s.obstacle.zoneTrigger = Handle<Collider>(&WaitingZone(s.obstacle, root, "BridgeZone", 0.f, 0.f));
    static const std::shared_ptr<const AnimatorController> controller =
        OpenCloseController({{"Hinge", AnimatedProperty::LocalEulerX, -80.f, 0.f}});
    s.root.AddComponent<Animator>(controller);
    return s.root;
}

// Glass split into a grid of loose pieces, hidden until the glass breaks.
GameObject& BrokenGlass(Transform& parent, const char* name, const Vector3& center, const Vector3& size,
                        int columns, int rows)
{
    GameObject& broken = Child(parent, name, center);
    const Vector3 piece(size.x / float(columns), size.y / float(rows), size.z);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
        {
            const Vector3 at(-size.x * 0.5f + piece.x * (float(c) + 0.5f),
                             -size.y * 0.5f + piece.y * (float(r) + 0.5f), 0.f);
            GameObject& p = SolidBlock(broken.GetTransform(), "Piece", at, piece * 0.96f, Get("GlassPiece"));
            p.AddComponent<Rigidbody>().SetMass(0.2f);
            p.AddComponent<GlassWall_Piece>();
        }
    broken.SetActive(false);
    return broken;
}

constexpr float GlassZ = 1.f;

GameObject& MakeGlassWall(bool player)
{
    Shell s = MakeShell<::GlassWall>(player ? "GlassWall_Player" : "GlassWall_Opponent",
                                     EObstacle::GLASS_WALL, 10.f, player);
    Transform& root = s.root.GetTransform();
    Posts(s, GlassZ, 3.f, 1.05f);
    GameObject& intact = Child(root, "UnbrokenWall", Vector3(0.f, 1.45f, GlassZ));
    GameObject& pane =
        SolidBlock(intact.GetTransform(), "Glass", Vector3(0.f), Vector3(1.85f, 2.7f, 0.12f), Get("Glass"));
    pane.AddComponent<GlassWall_Collider>().wall = Handle<::GlassWall>(&s.obstacle);
    GameObject& broken =
        BrokenGlass(root, "BrokenWall", Vector3(0.f, 1.45f, GlassZ), Vector3(1.85f, 2.7f, 0.12f), 4, 5);
    // The zone goes with the intact pane: once the glass is broken, runners pass unhindered.
    GameObject& zone =
        Child(intact.GetTransform(), "GlassWallTrigger", Vector3(0.f, ZoneHeight * 0.5f - 1.45f, -0.56f));
    Box(zone, Vector3(TrackWidth, ZoneHeight, 1.f), Vector3(0.f), true);
    zone.AddComponent<GlassWall_Trigger>().wall = Handle<::GlassWall>(&s.obstacle);
    TargetTemplate::Add(intact.GetTransform(), Vector3(0.f, 0.45f, -0.12f));
    s.obstacle.unbrokenWall = Handle<GameObject>(&intact);
    s.obstacle.brokenWall = Handle<GameObject>(&broken);
    s.obstacle.pieceRefMaterial = Get("GlassPiece");
    return s.root;
}

constexpr float TankSize = 1.9f;
constexpr int ReservoirBalls = 4;
constexpr float TankHeight = 1.4f;
constexpr float TankWall = 0.06f;

// A tank piece pivoting at the tank's centre: its mesh and collider sit `offset` away, so the
// piece's kick throws it outwards.
void TankPiece(Transform& pieces, float yaw, const Vector3& offset, const Vector3& size)
{
    GameObject& p = Child(pieces, "Piece", Vector3(0.f), Vector3(0.f, yaw, 0.f));
    auto mesh = Mesh::Box(size * 0.96f);
    for (Vertex& v : mesh->vertices)
        v.position += offset;
    mesh->MarkChanged();
    ContentKit::Draw(p, mesh, Get("GlassPiece"));
    Box(p, size * 0.96f, offset);
    p.AddComponent<Rigidbody>().SetMass(0.2f);
    p.AddComponent<GlassReservoir_Piece>();
}

GameObject& MakeGlassReservoir(bool player)
{
    Shell s = MakeShell<::GlassReservoir>(player ? "GlassReservoir_Player" : "GlassReservoir_Opponent",
                                          EObstacle::GLASS_BALL, 9.f, player, ObstacleType::Solo,
                                          AutorizeWalls::No);
    Transform& root = s.root.GetTransform();
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.85f, 0.85f})
            SolidBlock(root, "Stilt", Vector3(x, 1.25f, z), Vector3(0.15f, 2.5f, 0.15f), Get("Metal"));
    constexpr float TankY = 3.2f;
    // The intact tank: one pane drawn, and five solid walls that hold the balls in.
    GameObject& intact = Child(root, "UnbrokenReservoir", Vector3(0.f, TankY, 0.f));
    Block(intact.GetTransform(), "Tank", Vector3(0.f), Vector3(TankSize, TankHeight, TankSize), Get("Glass"));
    const float half = TankSize * 0.5f;
    const std::tuple<Vector3, Vector3> walls[] = {
        {Vector3(0.f, -TankHeight * 0.5f, 0.f), Vector3(TankSize, TankWall, TankSize)},
        {Vector3(0.f, 0.f, -half), Vector3(TankSize, TankHeight, TankWall)},
        {Vector3(0.f, 0.f, half), Vector3(TankSize, TankHeight, TankWall)},
        {Vector3(-half, 0.f, 0.f), Vector3(TankWall, TankHeight, TankSize)},
        {Vector3(half, 0.f, 0.f), Vector3(TankWall, TankHeight, TankSize)}};
    for (const auto& [at, size] : walls)
    {
        GameObject& wall = Child(intact.GetTransform(), "TankWall", at);
        Box(wall, size);
        wall.AddComponent<GlassReservoir_Collider>().reservoir = Handle<::GlassReservoir>(&s.obstacle);
    }
    // The loose balls rest in the tank's corners and fall onto the track once its walls are gone:
    // spread out and few enough that a runner meets the four it takes to fall only now and then.
    GameObject& balls = Child(root, "Balls", Vector3(0.f, TankY, 0.f));
    for (int i = 0; i < ReservoirBalls; ++i)
    {
        GameObject& ball =
            Child(balls.GetTransform(), "Ball", Vector3(i % 2 ? 0.6f : -0.6f, -0.4f, i / 2 ? 0.6f : -0.6f));
        ball.SetTag("ball_reservoir");
        ContentKit::Draw(ball, ContentKit::SphereMesh(0.25f), Get(i % 2 ? "Ball0" : "Ball1"));
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        ball.AddComponent<Rigidbody>().SetMass(0.3f);
    }
    GameObject& broken = Child(root, "BrokenReservoir", Vector3(0.f, TankY, 0.f));
    GameObject& pieces = Child(broken.GetTransform(), "Pieces");
    const float w = TankSize * 0.5f, h = TankHeight * 0.5f;
    for (float yaw : {0.f, 90.f, 180.f, 270.f})
        for (float x : {-w * 0.5f, w * 0.5f})
            for (float y : {-h * 0.5f, h * 0.5f})
                TankPiece(pieces.GetTransform(), yaw, Vector3(x, y, half), Vector3(w, h, TankWall));
    broken.SetActive(false);
    GameObject& stick =
        SolidBlock(root, "Stick", Vector3(0.f, 4.4f, 0.f), Vector3(0.12f, 1.f, 0.12f), Get("Metal"));
    TargetTemplate::Add(stick.GetTransform(), Vector3(0.f, 0.9f, -0.1f));
    s.obstacle.unbrokenReservoir = Handle<GameObject>(&intact);
    s.obstacle.brokenReservoir = Handle<GameObject>(&broken);
    s.obstacle.pieceRefMaterial = Get("GlassPiece");
    s.obstacle.SetStick(&stick);
    return s.root;
}

// A bend: the tracks shift sideways by `shift` over its length; it carries its own floor.
GameObject& Curve(bool player, float shift)
{
    const char* side = shift < 0.f ? "Left" : "Right";
    Shell s = MakeShell(std::string("Curve") + side + (player ? "_Player" : "_Opponent"), EObstacle::BRIDGE,
                        10.f, player);
    s.obstacle.isCurve = true;
    s.obstacle.xOffsetCurve = AnimationCurve{{0.f, 0.f}, {1.f, shift}};
    constexpr int Steps = 5;
    for (int i = 0; i < Steps; ++i)
    {
        const float t = (float(i) + 0.5f) / float(Steps);
        Block(s.root.GetTransform(), "Floor", Vector3(shift * t, -0.175f, -5.f + 10.f * t),
              Vector3(TrackWidth, 0.35f, 10.f / float(Steps) + 0.05f), Get("Floor"),
              Vector3(0.f, shift > 0.f ? 8.5f : -8.5f, 0.f));
    }
    return s.root;
}

// Walls between the two tracks: placed at the player track's X, they stand in the gap on its left.
GameObject& MiddleWall(const char* name, float length, float height, bool bricks)
{
    GameObject& root = GameObject::Create(name);
    constexpr float GapX = -1.2f;
    if (!bricks)
    {
        SolidBlock(root.GetTransform(), "Wall", Vector3(GapX, height * 0.5f, 0.f),
                   Vector3(0.3f, height, length), Get("FloorEdge"));
        Block(root.GetTransform(), "Cap", Vector3(GapX, height + 0.05f, 0.f),
              Vector3(0.34f, 0.1f, length + 0.04f), Get("Dark"));
        return root;
    }
    constexpr float Brick = 0.5f;
    for (int row = 0; float(row) * Brick < height; ++row)
        for (int col = 0; float(col) * 1.f < length; ++col)
        {
            const float z = -length * 0.5f + 0.5f + float(col) + (row % 2 ? 0.25f : 0.f);
            GameObject& brick =
                SolidBlock(root.GetTransform(), "Brick", Vector3(GapX, Brick * (float(row) + 0.5f), z),
                           Vector3(0.3f, Brick * 0.94f, 0.96f), Get(row % 2 ? "Wood" : "Closed"));
            brick.AddComponent<Rigidbody>().SetIsKinematic(true);
        }
    return root;
}

struct ObstacleRecipe
{
    const char* kind;
    std::function<GameObject&(bool)> build;
};

std::string Name(const char* kind, bool player)
{
    return std::string(kind) + (player ? "_Player" : "_Opponent");
}

// Index by index; the player's tracks hold the long shared belt at 6, which the bot's lack.
std::vector<std::string> Plain(bool player, const char* lastTwo0, const char* lastTwo1)
{
    std::vector<std::string> kinds = {"Door", "Bridge", "GlassWall", "Hammer", "Crane", "GlassReservoir"};
    if (player)
        kinds.push_back("Conveyor");
    for (const char* k : {"Canon", "Jumper"})
        kinds.push_back(k);
    for (const char* k : {"Bouee", lastTwo0, lastTwo1})
        if (k)
            kinds.push_back(k);
    std::vector<std::string> names;
    for (const std::string& k : kinds)
        names.push_back(Name(k.c_str(), player));
    return names;
}
} // namespace

namespace ObstacleTemplates
{
void Register()
{
    const ObstacleRecipe recipes[] = {
        {"Door", &MakeDoor},
        {"DualDoor", &MakeDualDoor},
        {"SlidingDualDoor", &MakeSlidingDualDoor},
        {"Bridge", &MakeBridge},
        {"GlassWall", &MakeGlassWall},
        {"GlassReservoir", &MakeGlassReservoir},
        {"CurveLeft", [](bool player) -> GameObject& { return Curve(player, -1.5f); }},
        {"CurveRight", [](bool player) -> GameObject& { return Curve(player, 1.5f); }},
    };
    for (const ObstacleRecipe& recipe : recipes)
        for (bool player : {true, false})
            Templates::Register(Name(recipe.kind, player),
                                [build = recipe.build, player]() -> GameObject& { return build(player); });
    // Sandbox entries: the player's door and glass kinds, hit after a second.
    for (const char* kind : {"Door", "DualDoor", "SlidingDualDoor", "Bridge", "GlassWall", "GlassReservoir"})
        for (const ObstacleRecipe& recipe : recipes)
            if (std::string(recipe.kind) == kind)
                Templates::Register(Name(kind, true) + "_Hit",
                                    [build = recipe.build]() -> GameObject&
                                    {
                                        GameObject& root = build(true);
                                        root.AddComponent<ShowcaseHit>();
                                        return root;
                                    });
    Templates::Register("MiddleWall_High",
                        []() -> GameObject& { return MiddleWall("MiddleWall_High", 8.f, 3.f, false); });
    Templates::Register("MiddleWall_Long",
                        []() -> GameObject& { return MiddleWall("MiddleWall_Long", 14.f, 1.6f, false); });
    Templates::Register("MiddleWall_Bricks",
                        []() -> GameObject& { return MiddleWall("MiddleWall_Bricks", 6.f, 2.5f, true); });
}

std::vector<std::string> Bank(int id, bool playerTrack)
{
    switch (id)
    {
    case 0:
    case 11:
        return Plain(playerTrack, "DualDoor", "SlidingDualDoor");
    case 10: // the new obstacles: the bumper track instead of the sliding doors
        return Plain(playerTrack, "DualDoor", "BumperTrack");
    case 12: // curves: the two bends instead of the buoys and the double doors
    {
        std::vector<std::string> names = Plain(playerTrack, nullptr, nullptr);
        names.pop_back(); // the buoys
        names.push_back(Name("CurveLeft", playerTrack));
        names.push_back(Name("CurveRight", playerTrack));
        return names;
    }
    default:
        return {};
    }
}

std::vector<std::string> MiddleWalls()
{
    return {"MiddleWall_High", "MiddleWall_Long", "MiddleWall_Bricks"};
}
} // namespace ObstacleTemplates
