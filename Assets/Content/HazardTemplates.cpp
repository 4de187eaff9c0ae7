#include "Assets/Content/HazardTemplates.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/HazardShowcase.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/ObstacleShell.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/scripts/Obstacles/CanonBlast.h"
#include "Assets/scripts/Obstacles/Chain.h"
#include "Assets/scripts/Obstacles/ChainBall.h"
#include "Assets/scripts/Obstacles/Crane.h"
#include "Assets/scripts/Obstacles/Hammer.h"
#include "Assets/scripts/Obstacles/Hammer_collider.h"
#include "Assets/scripts/Obstacles/LifeBuoy.h"
#include "Assets/scripts/Obstacles/LifeBuoy_Collision.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <cmath>
#include <functional>
#include <string>

namespace
{
using namespace Platform;
using ContentKit::Block;
using ContentKit::Child;
using ContentKit::SolidBlock;
using LevelMaterials::Get;
using ObstacleShell::MakeShell;
using ObstacleShell::OverFloor;
using ObstacleShell::PlateTarget;
using ObstacleShell::Recolour;
using ObstacleShell::Shell;

using Platform::Math::Pi;

// Short hammers swing across their own track, from held up at its outer side to the inner side
// and back; at either end the head is clear of this track's runner and of the other track's.
// A slow swing: a knocked runner is back on its feet and past the head before it comes again.
constexpr float SwingAngle = 60.f;
constexpr float SwingPeriod = 3.4f;
constexpr float HammerPivotY = 2.85f; // under the race camera
constexpr float HammerArm = 1.5f;     // pivot to head centre: the head meets a runner's chest
constexpr float HeadRadius = 0.35f;
constexpr float HeadLength = 1.f;

// Structures keep to the gap on a track's inner side and stand well out on its outer side, where
// the race camera rides (right of the player's runner).
constexpr float InnerX = 1.2f;
constexpr float OuterX = 1.9f;
float Outward(bool player)
{
    return player ? 1.f : -1.f;
}

// Two posts across the track at `z` joined by a beam at `height`; returns the beam.
template <class Kind> GameObject& Gantry(Shell<Kind>& s, float z, float height)
{
    const float out = Outward(s.player);
    const auto team = LevelMaterials::Team(s.player);
    for (float x : {-InnerX * out, OuterX * out})
        SolidBlock(s.root.GetTransform(), "Post", Vector3(x, height * 0.5f, z), Vector3(0.25f, height, 0.25f),
                   team);
    return SolidBlock(s.root.GetTransform(), "Crossbeam", Vector3((OuterX - InnerX) * 0.5f * out, height, z),
                      Vector3(InnerX + OuterX + 0.25f, 0.3f, 0.3f), team);
}

// The head's colliders come back on at either end of its swing, where the head is clear of both
// runners: a head knocks a runner once per pass, never twice in one sweep.
constexpr float ArmedFrom = 0.9f;
void ArmHead(Transform& head, float armed)
{
    if (armed < ArmedFrom)
        return;
    if (const Hammer_collider* striker = head.GetGameObject().GetComponent<Hammer_collider>())
        for (const Handle<BoxCollider>& box : striker->colliders)
            if (BoxCollider* b = box.Get())
                b->SetEnabled(true);
}

AnimationClip& AddArming(AnimationClip& clip, AnimationCurve curve)
{
    return clip.AddCustom("Head", "armed", std::move(curve), &ArmHead);
}

// Idle holds the hammer up at `rest` degrees; "active" swings it to the other end and back.
std::shared_ptr<const AnimatorController> HammerController(float rest)
{
    auto c = std::make_shared<AnimatorController>();
    c->AddBool(Hammer::ActiveParameter);
    AnimatorLayer& layer = c->AddLayer("Base");
    auto idle = std::make_shared<AnimationClip>("Idle");
    idle->Add("", AnimatedProperty::LocalEulerZ, AnimationCurve{{0.f, rest}, {1.f, rest}});
    AddArming(*idle, AnimationCurve{{0.f, 1.f}, {1.f, 1.f}});
    auto swing = std::make_shared<AnimationClip>("Swing");
    constexpr float P = SwingPeriod;
    swing->Add("", AnimatedProperty::LocalEulerZ, AnimationCurve{{0.f, rest}, {P * 0.5f, -rest}, {P, rest}});
    AddArming(*swing,
              AnimationCurve{{0.f, 1.f}, {P * 0.25f, 0.f}, {P * 0.5f, 1.f}, {P * 0.75f, 0.f}, {P, 1.f}});
    layer.AddState("Idle", idle, true);
    layer.AddState("Swing", swing, true);
    layer.SetDefaultState("Idle");
    AnimatorTransition on;
    on.from = "Idle";
    on.to = "Swing";
    on.conditions = {{AnimatorTransition::Test::IsTrue, Hammer::ActiveParameter}};
    layer.AddTransition(on);
    AnimatorTransition off;
    off.from = "Swing";
    off.to = "Idle";
    off.conditions = {{AnimatorTransition::Test::IsFalse, Hammer::ActiveParameter}};
    off.duration = 0.5f; // half a second back up to rest
    layer.AddTransition(off);
    return c;
}

GameObject& MakeHammer(bool player)
{
    Shell s =
        MakeShell<::Hammer>(player ? "Hammer_Player" : "Hammer_Opponent", EObstacle::HAMMER, 20.f, player);
    Transform& root = s.root.GetTransform();
    for (float z : {-6.f, 6.f})
        Gantry(s, z, HammerPivotY + 0.15f);
    GameObject& beam = Block(root, "Beam", Vector3(0.f, HammerPivotY + 0.15f, 0.f),
                             Vector3(0.26f, 0.26f, 11.7f), Get("Closed"));
    Recolour(s, *beam.GetComponent<MeshRenderer>());
    // Held up at the outer side: right of the player's track, left of the bot's.
    const float rest = SwingAngle * Outward(player);
    static const std::shared_ptr<const AnimatorController> right = HammerController(SwingAngle);
    static const std::shared_ptr<const AnimatorController> left = HammerController(-SwingAngle);
    for (float z : {-3.5f, 0.f, 3.5f})
    {
        GameObject& pivot = Child(root, "Hammer", Vector3(0.f, HammerPivotY, z), Vector3(0.f, 0.f, rest));
        Block(pivot.GetTransform(), "Hub", Vector3(0.f), Vector3(0.3f, 0.3f, 0.4f), Get("Metal"));
        Block(pivot.GetTransform(), "Arm", Vector3(0.f, -HammerArm * 0.5f, 0.f),
              Vector3(0.12f, HammerArm, 0.12f), Get("Wood"));
        // The mallet lies across the arm, in the plane of the swing.
        GameObject& head = Child(pivot.GetTransform(), "Head", Vector3(0.f, -HammerArm, 0.f));
        ContentKit::Draw(Child(head.GetTransform(), "Mallet", Vector3(0.f), Vector3(0.f, 0.f, 90.f)),
                         ContentKit::CylinderMesh(HeadRadius, HeadLength, 20), Get("Dark"));
        for (float face : {-HeadLength * 0.5f, HeadLength * 0.5f})
            Block(head.GetTransform(), "Face", Vector3(face, 0.f, 0.f),
                  Vector3(0.08f, HeadRadius * 2.1f, HeadRadius * 2.1f), Get("Metal"));
        head.AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& striker = head.AddComponent<Hammer_collider>();
        // The mallet and the arm's lower part knock; the upper part, out of a runner's reach,
        // keeps the body in the world while the other two are off.
        striker.colliders = {
            Handle<BoxCollider>(
                &ContentKit::Box(head, Vector3(HeadLength + 0.16f, HeadRadius * 2.f, HeadRadius * 2.f))),
            Handle<BoxCollider>(&ContentKit::Box(head, Vector3(0.16f, 0.5f, 0.16f), Vector3(0.f, 0.6f, 0.f))),
            Handle<BoxCollider>(
                &ContentKit::Box(head, Vector3(0.16f, 0.6f, 0.16f), Vector3(0.f, 1.15f, 0.f)))};
        auto& animator = pivot.AddComponent<Animator>(player ? right : left);
        s.obstacle.Animators.push_back(Handle<Animator>(&animator));
    }
    // Over the front crossbeam, as a door's target over its lintel.
    PlateTarget(s, Vector3(0.f, HammerPivotY + 1.f, -6.2f));
    return s.root;
}

constexpr float ChainTopY = 5.75f;
constexpr int ChainLinks = 7;
constexpr float LinkLength = 0.6f;
constexpr float CraneBallRadius = 0.5f;
// Wound up, a chain is held straight this far from hanging, pointing ahead along the track.
constexpr float WoundUpAngle = 70.f;

// A chain hanging from the boom at `z`: links pinned one to the next, the first to the boom, the
// ball to the last. The rig is built wound up, so the joints hold that straight pose.
void AddChain(Transform& root, float z)
{
    GameObject& chain = Child(root, "Chain", Vector3(0.f, ChainTopY, z));
    chain.AddComponent<Chain>();
    const Vector3 euler(-WoundUpAngle, 0.f, 0.f);
    const float a = WoundUpAngle * Pi / 180.f;
    const Vector3 along(0.f, -std::cos(a), std::sin(a));
    Rigidbody* previous = nullptr;
    for (int i = 0; i < ChainLinks; ++i)
    {
        GameObject& link = SolidBlock(chain.GetTransform(), "Link", along * (LinkLength * (float(i) + 0.5f)),
                                      Vector3(0.1f, LinkLength * 0.95f, 0.1f), Get("Metal"), euler);
        auto& body = link.AddComponent<Rigidbody>();
        body.SetMass(0.5f);
        body.SetAngularDrag(0.3f);
        auto& joint = link.AddComponent<ConfigurableJoint>();
        joint.SetAnchor(Vector3(0.f, LinkLength * 0.5f, 0.f));
        joint.SetConnectedBody(previous);
        if (previous)
            joint.SetHinge(-35.f, 35.f);
        else
            joint.SetHinge(1.f, -1.f); // free about the boom
        previous = &body;
    }
    GameObject& ball = Child(chain.GetTransform(), "ChainBall",
                             along * (LinkLength * float(ChainLinks) + CraneBallRadius), euler);
    ball.SetTag("killer_crane");
    ContentKit::Draw(ball, ContentKit::SphereMesh(CraneBallRadius), Get("Dark"));
    ball.AddComponent<SphereCollider>().SetRadius(CraneBallRadius);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(2.f);
    body.SetAngularDrag(0.3f);
    auto& joint = ball.AddComponent<ConfigurableJoint>();
    joint.SetAnchor(Vector3(0.f, CraneBallRadius, 0.f));
    joint.SetConnectedBody(previous);
    joint.SetHinge(-35.f, 35.f);
    ball.AddComponent<ChainBall>();
}

GameObject& MakeCrane(bool player)
{
    Shell s = MakeShell<::Crane>(player ? "Crane_Player" : "Crane_Opponent", EObstacle::CRANE, 26.f, player);
    Transform& root = s.root.GetTransform();
    const auto team = LevelMaterials::Team(s.player);
    // The tower stands well out on the track's outer side, at the crane's front.
    const float side = 2.6f * Outward(player);
    constexpr float TowerZ = -7.f;
    SolidBlock(root, "Tower", Vector3(side, 3.1f, TowerZ), Vector3(0.5f, 6.2f, 0.5f), team);
    GameObject& jib =
        Block(root, "Jib", Vector3(side * 0.5f, 6.05f, TowerZ), Vector3(2.8f, 0.3f, 0.3f), Get("Closed"));
    Recolour(s, *jib.GetComponent<MeshRenderer>());
    Block(root, "Boom", Vector3(0.f, 6.05f, 0.f), Vector3(0.3f, 0.3f, 14.3f), Get("Metal"));
    Block(root, "Brace", Vector3(side, 6.05f, 0.f), Vector3(0.2f, 0.2f, 14.3f), team);
    for (float z : {-6.f, 6.f})
        Block(root, "Strut", Vector3(side * 0.5f, 6.05f, z), Vector3(2.5f, 0.2f, 0.2f), team);
    for (float z : {-5.f, 0.f, 5.f})
        AddChain(root, z);
    // Hung from the jib over the track, in front of the first chain.
    Block(root, "Hanger", Vector3(0.f, 5.5f, TowerZ - 0.2f), Vector3(0.1f, 0.9f, 0.1f), Get("Metal"));
    PlateTarget(s, Vector3(0.f, 4.4f, TowerZ - 0.3f));
    return s.root;
}

// The barrel with a band at its muzzle, the band drawn with the renderer's second material.
std::shared_ptr<Mesh> BarrelMesh()
{
    static const std::shared_ptr<Mesh> mesh = []
    {
        std::shared_ptr<Mesh> barrel = Mesh::Cylinder(0.35f, 1.7f, 20);
        std::shared_ptr<Mesh> band = Mesh::Cylinder(0.43f, 0.3f, 20);
        for (Vertex& v : band->vertices)
            v.position.y += 0.72f;
        band->MarkChanged();
        barrel->AppendSubMesh(*band);
        barrel->MarkChanged();
        return barrel;
    }();
    return mesh;
}

GameObject& MakeCanonBall()
{
    GameObject& ball = GameObject::Create(HazardTemplates::CanonBall);
    ball.SetTag("killer");
    ContentKit::Draw(ball, ContentKit::SphereMesh(0.3f), Get("Dark"));
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(0.3f);
    sphere.SetBounciness(0.3f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(2.f);
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body.SetMaxAngularVelocity(60.f);
    return ball;
}

constexpr float GantryZ = 11.f;
constexpr float GantryY = 4.4f; // the race camera rides under it

GameObject& MakeCanon(bool player)
{
    Shell s = MakeShell<::CanonBlast>(player ? "Canon_Player" : "Canon_Opponent", EObstacle::CANON_BLAST,
                                      30.f, player);
    Transform& root = s.root.GetTransform();
    Gantry(s, GantryZ, GantryY);
    Block(root, "Mount", Vector3(0.f, GantryY - 0.35f, GantryZ), Vector3(0.3f, 0.45f, 0.3f), Get("Metal"));
    // Hanging over the track at the far end, aimed back down it, a little downwards.
    GameObject& barrel =
        Child(root, "Barrel", Vector3(0.f, GantryY - 0.85f, GantryZ), Vector3(8.f, 180.f, 0.f));
    MeshRenderer& drawn =
        ContentKit::Draw(Child(barrel.GetTransform(), "Tube", Vector3(0.f), Vector3(90.f, 0.f, 0.f)),
                         BarrelMesh(), Get("Dark"));
    drawn.SetSharedMaterials({Get("Dark"), Get("Open")});
    Recolour(s, drawn);
    Block(barrel.GetTransform(), "Breech", Vector3(0.f, 0.f, -0.95f), Vector3(0.55f, 0.55f, 0.3f),
          Get("Metal"));
    GameObject& muzzle = Child(barrel.GetTransform(), "Spawn", Vector3(0.f, 0.f, 1.05f));
    s.obstacle.m_spawnsPosition = {Handle<Transform>(&muzzle.GetTransform())};
    s.obstacle.m_ballPrefab = HazardTemplates::CanonBall;
    s.obstacle.m_maxShoot = 3;
    PlateTarget(s, Vector3(0.f, GantryY + 0.85f, GantryZ - 0.2f));
    return s.root;
}

// A flat ring: `segments` pieces around, even ones in the first sub-mesh, odd ones in the second.
std::shared_ptr<Mesh> BuoyMesh()
{
    static const std::shared_ptr<Mesh> mesh = []
    {
        constexpr float R = 0.34f, r = 0.12f;
        constexpr int Segments = 8, Steps = 6, Tube = 10;
        auto part = [](int parity)
        {
            auto m = std::make_shared<Mesh>();
            for (int seg = parity; seg < Segments; seg += 2)
            {
                const uint32_t base = uint32_t(m->vertices.size());
                for (int i = 0; i <= Steps; ++i)
                {
                    const float u = 2.f * Pi * (float(seg) + float(i) / float(Steps)) / float(Segments);
                    for (int j = 0; j <= Tube; ++j)
                    {
                        const float v = 2.f * Pi * float(j) / float(Tube);
                        Vertex vx;
                        vx.normal =
                            Vector3(std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u));
                        vx.position = Vector3((R + r * std::cos(v)) * std::cos(u), r * std::sin(v),
                                              (R + r * std::cos(v)) * std::sin(u));
                        m->AddVertex(vx);
                    }
                }
                for (int i = 0; i < Steps; ++i)
                    for (int j = 0; j < Tube; ++j)
                    {
                        const uint32_t a = base + uint32_t(i * (Tube + 1) + j), b = a + uint32_t(Tube + 1);
                        const Vector3 n = glm::normalize(m->vertices[a].normal + m->vertices[b + 1].normal);
                        m->AddTriangle(a, b, b + 1, n);
                        m->AddTriangle(a, b + 1, a + 1, n);
                    }
            }
            m->MarkChanged();
            return m;
        };
        std::shared_ptr<Mesh> ring = part(0);
        ring->AppendSubMesh(*part(1));
        ring->MarkChanged();
        return ring;
    }();
    return mesh;
}

// Drifting across the track and back with a slow bob: now in a runner's way, now clear of it.
std::shared_ptr<const AnimatorController> DriftController()
{
    static const std::shared_ptr<const AnimatorController> controller = []
    {
        constexpr float T = 4.f;
        auto drift = std::make_shared<AnimationClip>("Drift");
        drift->Add("", AnimatedProperty::LocalPositionX,
                   AnimationCurve{{0.f, -0.9f}, {T * 0.5f, 0.9f}, {T, -0.9f}});
        drift->Add(
            "", AnimatedProperty::LocalPositionY,
            AnimationCurve{{0.f, 0.1f}, {T * 0.25f, 0.16f}, {T * 0.5f, 0.1f}, {T * 0.75f, 0.16f}, {T, 0.1f}});
        drift->Add("", AnimatedProperty::LocalEulerY, AnimationCurve{{0.f, 0.f}, {T * 0.5f, 40.f}, {T, 0.f}});
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base").AddState("Drift", drift, true);
        return c;
    }();
    return controller;
}

GameObject& MakeBouee(bool player)
{
    Shell s = MakeShell<LifeBuoy>(player ? "Bouee_Player" : "Bouee_Opponent", EObstacle::BOUEE, 20.f, player);
    Transform& root = s.root.GetTransform();
    Block(root, "Water", Vector3(0.f, OverFloor, 0.f), Vector3(2.7f, 0.02f, 16.f), Get("Glass"));
    const float phases[] = {0.f, 0.35f, 0.7f};
    for (int i = 0; i < 3; ++i)
    {
        GameObject& buoy = Child(root, "Bouee", Vector3(0.f, 0.1f, -5.f + 5.f * float(i)));
        ContentKit::Draw(buoy, BuoyMesh(), Get("Closed")).SetSharedMaterials({Get("Closed"), Get("White")});
        ContentKit::Box(buoy, Vector3(0.94f, 0.3f, 0.94f));
        buoy.AddComponent<Rigidbody>().SetIsKinematic(true);
        buoy.AddComponent<LifeBuoy_Collision>();
        buoy.AddComponent<Animator>(DriftController()).Play("Drift", 0, phases[i]);
    }
    return s.root;
}

// A hazard ahead of the player's runner on a patch of floor.
GameObject& Stage(const std::string& hazard, float hazardZ, float hitDelay)
{
    GameObject& stage = GameObject::Create("HazardStage");
    SolidBlock(stage.GetTransform(), "Floor", Vector3(0.f, -0.2f, 20.f), Vector3(4.f, 0.4f, 60.f),
               Get("Floor"));
    GameObject* copy = Templates::Instantiate(hazard, Vector3(0.f, 0.f, hazardZ),
                                              Quaternion(1.f, 0.f, 0.f, 0.f), &stage.GetTransform());
    GameObject* runner = Templates::Instantiate(RacerModel::PlayerTemplate, Vector3(0.f, 0.f, -3.f),
                                                Quaternion(1.f, 0.f, 0.f, 0.f), &stage.GetTransform());
    auto& show = stage.AddComponent<HazardShowcase>();
    show.hazard = Handle<Obstacle>(copy ? copy->GetComponent<Obstacle>() : nullptr);
    show.runner = Handle<Racer>(runner ? runner->GetComponent<Racer>() : nullptr);
    show.hitDelay = hitDelay;
    return stage;
}

struct HazardRecipe
{
    const char* kind;
    std::function<GameObject&(bool)> build;
    float stageZ;   // where the sandbox stage puts it
    float hitDelay; // when the sandbox stage hits its target
};
} // namespace

namespace HazardTemplates
{
void Register()
{
    const HazardRecipe recipes[] = {
        {"Hammer", &MakeHammer, 12.f, 1.2f},
        {"Crane", &MakeCrane, 12.f, 1.f},
        {"Canon", &MakeCanon, 6.f, 1.f},
        {"Bouee", &MakeBouee, 10.f, -1.f},
    };
    for (const HazardRecipe& recipe : recipes)
    {
        for (bool player : {true, false})
            Templates::Register(std::string(recipe.kind) + (player ? "_Player" : "_Opponent"),
                                [build = recipe.build, player]() -> GameObject& { return build(player); });
        Templates::Register(std::string("HazardStage/") + recipe.kind,
                            [hazard = std::string(recipe.kind) + "_Player", z = recipe.stageZ,
                             delay = recipe.hitDelay]() -> GameObject& { return Stage(hazard, z, delay); });
    }
    Templates::Register(CanonBall, []() -> GameObject& { return MakeCanonBall(); });
}
} // namespace HazardTemplates
