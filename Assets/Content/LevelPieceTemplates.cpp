/*
 * Builds the pieces a level is assembled from (floors, finish line, platforms, multiplier walls,
 * chest and balls) out of boxes, spheres and gameplay components, and registers one recipe per
 * name with Templates. A recipe creates a root object, hangs its drawn and solid parts below it,
 * and hands the gameplay component handles to the parts it must drive later. Events and the
 * transition time are looked up by name in the AssetRegistry, so the finish line and the walls
 * refer to the same line-crossing event. PlayerBall skips the registry and builds a ball directly
 * for a given look. Floors and platforms both allow for being placed at height 0.15, so that
 * constant ties their heights together.
 */
#include "Assets/Content/LevelPieceTemplates.h"

#include "Assets/Content/BallSkin.h"
#include "Assets/Content/ContentKit.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/TargetTemplate.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Wall.h"
#include "Assets/scripts/Obstacles/Wall_Target.h"
#include "Assets/scripts/Obstacles/Wall_Trigger.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/FinishLine.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Render/Texture.h"

namespace
{
using namespace Platform;
using ContentKit::Block;
using ContentKit::Box;
using ContentKit::Child;
using ContentKit::SolidBlock;
using LevelMaterials::Get;

// The floor piece is a unit of Z that the generator stretches; its X and Y scale are its own.
// Placed with its centre at height 0.15, its top lies at 0, where the runners' feet are.
constexpr float PieceWidth = 2.f;
// Children inherit this scale, so local heights under a floor piece shrink to 0.7 of their value
// and a wanted world height must be divided by it first.
constexpr float PieceScaleY = 0.7f;
// The Z scale a piece starts with. Its slab is 1 long locally, so it measures 18 until the
// generator sets another length.
constexpr float StartFloorLength = 18.f;
// In the piece's local units: 0.5 times the Y scale of 0.7 makes a slab 0.35 thick in the world.
constexpr float PieceThickness = 0.5f;
// Must equal the height at which floors and platforms are placed. The recipes subtract it to bring
// the walking surface back to 0, so changing one side alone raises or sinks the track.
constexpr float PlacedAt = 0.15f;

// The slab and kerbs are sized as fractions of the scaled root, so stretching the root along Z
// lengthens them together and leaves the cross-section alone.
GameObject& TrackPieceRecipe(bool rounded)
{
    GameObject& root = GameObject::Create(rounded ? LevelPieceTemplates::TrackPieceRounded
                                                  : LevelPieceTemplates::TrackPiece);
    root.GetTransform().SetLocalScale(Vector3(PieceWidth, PieceScaleY, StartFloorLength));
    // Local height of the surface: -0.15 / 0.7 is about -0.214, which the scale turns back into
    // -0.15, and placing the root at 0.15 brings it to 0.
    const float top = -PlacedAt / PieceScaleY;
    // The rounded slab is narrower to make room for the kerbs: 0.92 of a width of 2 is 1.84.
    const float width = rounded ? 0.92f : 1.f;
    SolidBlock(root.GetTransform(), "Slab", Vector3(0.f, top - PieceThickness * 0.5f, 0.f),
               Vector3(width, PieceThickness, 1.f), Get("Floor"));
    // Kerbs standing a little proud of the floor round its edges off.
    if (rounded)
    {
        // Each kerb runs from 0.455 to 0.505 across, overlapping the slab's edge at 0.46 so no gap
        // opens. Its top is 0.03 above the slab locally, about 0.02 in the world. Both go into one
        // merged mesh that is only drawn; the slab carries the collision.
        const std::shared_ptr<Mesh> kerb = ContentKit::BoxMesh(Vector3(0.05f, 0.4f, 1.f));
        ContentKit::Draw(Child(root.GetTransform(), "Kerbs"),
                         ContentKit::MergedMesh({{kerb, Vector3(-0.48f, top - 0.17f, 0.f)},
                                                 {kerb, Vector3(0.48f, top - 0.17f, 0.f)}}),
                         Get("White"));
    }
    return root;
}

// The root stands at floor level, with heights measured up from 0, unlike the floor pieces that
// are lifted by 0.15.
GameObject& FinishLineRecipe()
{
    GameObject& root = GameObject::Create(LevelPieceTemplates::FinishLine);
    FinishLine& line = root.AddComponent<FinishLine>();
    line.m_EventOnCrossLine = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    // The detection volume sits on the root, beside the FinishLine component. It is 2.2 wide, a
    // little more than the 2 of the track, and reaches from the ground to 3 high.
    Box(root, Vector3(2.2f, 3.f, 0.6f), Vector3(0.f, 1.5f, 0.f), true);
    // The stripe's underside is at 0.005, just clear of the floor at 0, so the two surfaces do not
    // flicker.
    Block(root.GetTransform(), "Stripe", Vector3(0.f, 0.015f, 0.f), Vector3(2.f, 0.02f, 0.8f), Get("Finish"));
    for (float x : {-1.15f, 1.15f})
        Block(root.GetTransform(), "Post", Vector3(x, 1.6f, 0.f), Vector3(0.16f, 3.2f, 0.16f), Get("White"));
    // 2.46 is the distance between the posts' outer faces: twice 1.15 plus one post's 0.16.
    Block(root.GetTransform(), "Banner", Vector3(0.f, 3.1f, 0.f), Vector3(2.46f, 0.45f, 0.08f),
          Get("Finish"));
    return root;
}

// Its top lies just above the floor pieces' (0) so the two never share a depth.
GameObject& PlatformRecipe(const char* name, const Vector3& size, float lift, float forward,
                           const char* material, bool rounded)
{
    // This root is unscaled, so sizes and heights here are world units and need no division by the
    // floor's Y scale.
    GameObject& root = GameObject::Create(name);
    // Once placed at 0.15 the top lies at `lift`. The callers use 0.008 and 0.012, so the finish
    // and final platforms also differ from each other where they overlap.
    const float top = -PlacedAt + lift;
    SolidBlock(root.GetTransform(), "Slab", Vector3(0.f, top - size.y * 0.5f, forward), size, Get(material));
    if (rounded)
    {
        // Each kerb is centred on the platform's edge and top: half its width of 0.2 hangs
        // outside, and 0.06 of its height shows above the surface.
        const std::shared_ptr<Mesh> kerb = ContentKit::BoxMesh(Vector3(0.2f, 0.12f, size.z));
        ContentKit::Draw(Child(root.GetTransform(), "Kerbs"),
                         ContentKit::MergedMesh({{kerb, Vector3(-size.x * 0.5f, top, forward)},
                                                 {kerb, Vector3(size.x * 0.5f, top, forward)}}),
                         Get("White"));
    }
    return root;
}

// `index` counts from 1 and goes into both the root's name and the Wall component. The Wall is
// added first and its handles are filled in as the parts are made, since the trigger and the
// target need a handle back to it.
GameObject& MultiplierWall(int index)
{
    const std::string name = "MultiplierWall_" + std::to_string(index);
    GameObject& root = GameObject::Create(name);
    Wall& wall = root.AddComponent<Wall>();
    // The order matters to whoever indexes this list: closed first, open second.
    wall.doorMat = {Get("Closed"), Get("Open")};
    wall.wallIndex = index;
    wall.cibleMatActif = Get("Open");
    wall.m_eventOnCrossWall = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventWallCross);
    wall.m_eventOnCrossLine = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    wall.m_eventOnCrashOnWall = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrashOnWall);
    wall.m_transitionTime = AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableTransitionTime);
    constexpr float Width = 8.f;
    constexpr float Height = 5.6f;
    // The intact glass has a parent of its own, separate from the pieces, the frame and the
    // target, so Wall can switch it without touching them.
    GameObject& intact = Child(root.GetTransform(), "ColliderVersion", Vector3(0.f, Height * 0.5f, 0.f));
    GameObject& glass =
        SolidBlock(intact.GetTransform(), "Glass", Vector3(0.f), Vector3(Width, Height, 0.3f), Get("Wall"));
    auto* glassRenderer = glass.GetComponent<MeshRenderer>();
    // Both fields point at the same renderer, so a material set through one shows through the
    // other.
    wall.mR = {Handle<MeshRenderer>(glassRenderer)};
    wall.wallRenderer = Handle<MeshRenderer>(glassRenderer);
    wall.wallCollider = Handle<Collider>(glass.GetComponent<Collider>());
    wall.colliderVersion = Handle<GameObject>(&intact);
    // A gold frame round the glass so the wall reads against the sky: the pillars stop runners,
    // and the pillars and the lintel are drawn as one.
    const Vector3 pillar(0.35f, Height, 0.45f);
    // These objects carry only colliders, and they hang from the root rather than from the intact
    // glass, so switching the glass off leaves them standing.
    for (float x : {-Width * 0.5f, Width * 0.5f})
        Box(Child(root.GetTransform(), "Pillar", Vector3(x, Height * 0.5f, 0.f)), pillar);
    // The lintel is 8.35 wide, reaching the pillars' outer faces, and rests on their tops: its
    // centre at 5.75 less half of 0.3 gives 5.6.
    ContentKit::Draw(
        Child(root.GetTransform(), "Frame"),
        ContentKit::MergedMesh(
            {{ContentKit::BoxMesh(pillar), Vector3(-Width * 0.5f, Height * 0.5f, 0.f)},
             {ContentKit::BoxMesh(pillar), Vector3(Width * 0.5f, Height * 0.5f, 0.f)},
             {ContentKit::BoxMesh(Vector3(Width + 0.35f, 0.3f, 0.45f)), Vector3(0.f, Height + 0.15f, 0.f)}}),
        Get("Gold"));
    // The glow behind the glass, lit up when the player has won the race.
    GameObject& glow = Child(root.GetTransform(), "Brillance", Vector3(0.f, Height * 0.5f, 0.35f));
    // Gives a square picture the wall's proportions with a fifth to spare: 1.2 across and 5.6 / 8
    // * 1.2 = 0.84 up.
    glow.GetTransform().SetLocalScale(Vector3(1.2f, Height / Width * 1.2f, 1.f));
    auto& sprite = glow.AddComponent<SpriteRenderer>();
    sprite.SetSprite(
        Sprite::Create(Texture::SoftDot(), "WallGlow", Vector4(0.f, 0.f, 1.f, 1.f), float(32) / Width));
    sprite.SetColor(Color{1.f, 1.f, 1.f, 0.85f});
    wall.sR = Handle<SpriteRenderer>(&sprite);
    GameObject& breakable = Child(root.GetTransform(), "BreakableParent", Vector3(0.f, Height * 0.5f, 0.f));
    GameObject& pieces = Child(breakable.GetTransform(), "BreakableVersion");
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
        {
            GameObject& piece =
                SolidBlock(pieces.GetTransform(), "Piece",
                           Vector3(-Width * 0.5f + Width / 8.f * float(2 * c + 1),
                                   -Height * 0.5f + Height / 8.f * float(2 * r + 1), 0.f),
                           Vector3(Width / 4.f * 0.97f, Height / 4.f * 0.97f, 0.3f), Get("Wall"));
            // Each piece is a body of its own, so the pieces can fly apart separately.
            piece.AddComponent<Rigidbody>().SetMass(0.3f);
        }
    // Switched off only after the pieces are built, so they neither show nor collide with the
    // intact glass until the wall is broken.
    pieces.SetActive(false);
    wall.breakableVersion = Handle<GameObject>(&pieces);
    GameObject& trigger = Child(root.GetTransform(), "WallTrigger", Vector3(0.f, 1.f, 0.f));
    // As wide as the glass, from the ground to 2 high and 1 deep, so it reaches 0.5 in front of
    // the wall's middle and a runner meets it before the glass.
    Box(trigger, Vector3(Width, 2.f, 1.f), Vector3(0.f), true);
    trigger.AddComponent<Wall_Trigger>().wallScript = Handle<Wall>(&wall);
    // The target in front of the glass, at the height a runner's throw reaches easily.
    Cible& target = TargetTemplate::Add(root.GetTransform(), Vector3(0.f, 2.4f, -0.2f), "Cible (1)", 0.6f);
    // The wall takes over the target's own colour renderers, so it can recolour the target with
    // `cibleMatActif`.
    wall.cibleMR = target.m_CibleColor;
    wall.targetTrans = Handle<Transform>(&target.GetTransform());
    // Sits on the target itself, next to the Animator it is given, and reports to this wall
    // through its handle.
    Wall_Target& touch = target.GetGameObject().AddComponent<Wall_Target>();
    touch.wallScript = Handle<Wall>(&wall);
    touch.anim = Handle<Animator>(target.GetGameObject().GetComponent<Animator>());
    return root;
}

GameObject& MultiplierTextRecipe()
{
    GameObject& root = GameObject::Create(LevelPieceTemplates::MultiplierText);
    // Beside the runner's path rather than on it: the runner, seen from behind, hid the label.
    GameObject& label = Child(root.GetTransform(), "Label", Vector3(1.9f, 0.f, 0.f));
    auto& text = label.AddComponent<TextMesh>();
    text.SetText("x\n1.0");
    text.SetFontSize(48);
    text.SetCharacterSize(0.2f);
    // The text grows upwards from the label's position, so its two lines stand on the ground
    // instead of sinking into it.
    text.SetAnchor(TextAnchor::LowerCenter);
    text.SetAlignment(0.5f);
    text.SetColor(Color{1.f, 1.f, 1.f, 1.f});
    return root;
}

// A two-state machine, built on the first call and shared by all chests. Being const, it holds no
// state of a single chest; that belongs to each Animator.
std::shared_ptr<const AnimatorController> ChestController()
{
    static const std::shared_ptr<const AnimatorController> controller = []
    {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Activate");
        AnimatorLayer& layer = c->AddLayer("Base");
        layer.AddState("Closed", 1.f);
        auto open = std::make_shared<AnimationClip>("Open");
        // The track finds its object by name, so "Lid" must match the child made in ChestRecipe.
        // The turn takes 0.6 seconds.
        open->Add("Lid", AnimatedProperty::LocalEulerX, AnimationCurve{{0.f, 0.f}, {0.6f, -110.f}});
        layer.AddState("Open", open);
        layer.SetDefaultState("Closed");
        AnimatorTransition activate;
        activate.from = "Closed";
        activate.to = "Open";
        activate.conditions = {{AnimatorTransition::Test::Trigger, "Activate"}};
        // The only transition: nothing leads back from "Open", so further triggers leave an opened
        // chest as it is.
        layer.AddTransition(activate);
        return c;
    }();
    return controller;
}

GameObject& ChestRecipe()
{
    GameObject& root = GameObject::Create(LevelPieceTemplates::Chest);
    // Centred on the root, so the body reaches 0.5 below it; the chest must be placed half its
    // height above the ground.
    SolidBlock(root.GetTransform(), "Body", Vector3(0.f), Vector3(1.6f, 1.f, 1.1f), Get("Wood"));
    Block(root.GetTransform(), "Band", Vector3(0.f, 0.f, -0.01f), Vector3(1.64f, 0.2f, 1.12f), Get("Gold"));
    // The lid's origin is the hinge, on the body's upper back edge: 0.5 and 0.55 are half its
    // height and depth. The parts below are shifted by -0.55 and more towards the front, so
    // turning this one object turns them about that edge.
    GameObject& lid = Child(root.GetTransform(), "Lid", Vector3(0.f, 0.5f, 0.55f));
    Block(lid.GetTransform(), "Top", Vector3(0.f, 0.18f, -0.55f), Vector3(1.64f, 0.36f, 1.14f), Get("Wood"));
    Block(lid.GetTransform(), "Lock", Vector3(0.f, 0.05f, -1.13f), Vector3(0.25f, 0.3f, 0.06f), Get("Gold"));
    root.AddComponent<Animator>(ChestController());
    return root;
}

// A runner's ball; the player's wears `look` (a skin's), the others their team's colour.
GameObject& BallRecipe(const std::string& name, bool player, const SkinLooks::BallLook* look,
                       bool fever = false)
{
    // Three kinds come from here: a player's ball with a look, the bot's in "Ball1", and the fever
    // ball in "Gold". A player's ball with neither look nor fever would come out in the bot's
    // colour, so callers must give one of them.
    GameObject& ball = GameObject::Create(name);
    // Tag and layer follow `player` alone, so the fever ball counts as a player's ball.
    ball.SetTag(player ? "ball_player" : "ball_opponent");
    ball.SetLayer(RacerModel::LayerOf(player ? RacerModel::PlayerBallLayer : RacerModel::OpponentBallLayer));
    constexpr float Radius = 0.22f;
    if (look)
        BallSkin::Dress(ball, Radius, *look);
    else
        ContentKit::Draw(ball, ContentKit::SphereMesh(Radius), Get(fever ? "Gold" : "Ball1"));
    // The same radius as the drawn sphere, so the ball touches what it appears to touch.
    ball.AddComponent<SphereCollider>().SetRadius(Radius);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(0.4f);
    // A thrown ball is 0.44 across and the wall's glass 0.3 thick; with discrete steps a fast one
    // could be on one side in one step and past it in the next.
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    // Spins in the hand until it is thrown.
    Ball& component = ball.AddComponent<Ball>();
    component.SetIsBallRotating(true);
    if (fever)
    {
        // The fever ball burns: a hot glow that trails it once thrown in the race.
        GameObject& trail = Child(ball.GetTransform(), "FeverTrail");
        trail.GetTransform().SetLocalScale(Vector3(0.9f));
        auto& glow = trail.AddComponent<SpriteRenderer>();
        glow.SetSprite(Sprite::Create(Texture::SoftDot(), "FeverTrail", Vector4(0.f, 0.f, 1.f, 1.f), 32.f));
        glow.SetColor(Color{1.f, 0.45f, 0.1f, 0.9f});
        // Starts hidden, and the Ball component gets the handle to show it, so a fever ball in the
        // hand has no glow.
        trail.SetActive(false);
        component.m_isfever = true;
        component.m_throwParticule = Handle<GameObject>(&trail);
    }
    return ball;
}
} // namespace

namespace LevelPieceTemplates
{
void Register()
{
    Templates::Register(TrackPiece, []() -> GameObject& { return TrackPieceRecipe(false); });
    Templates::Register(TrackPieceRounded, []() -> GameObject& { return TrackPieceRecipe(true); });
    // In this namespace `FinishLine` means the template's name, which hides the component class
    // used in the recipe above.
    Templates::Register(FinishLine, []() -> GameObject& { return FinishLineRecipe(); });
    Templates::Register(FinishPlatform,
                        []() -> GameObject&
                        {
                            return PlatformRecipe(LevelPieceTemplates::FinishPlatform,
                                                  Vector3(5.4f, 0.3f, 6.f), 0.008f, 0.f, "Platform", false);
                        });
    Templates::Register(FinishPlatformRounded,
                        []() -> GameObject&
                        {
                            return PlatformRecipe(LevelPieceTemplates::FinishPlatformRounded,
                                                  Vector3(5.4f, 0.3f, 6.f), 0.008f, 0.f, "Platform", true);
                        });
    // Shifted 4 forward with a length of 8, the platform starts at its root and runs from 0 to 8,
    // while the finish platforms are centred on theirs.
    Templates::Register(FinalPlatform,
                        []() -> GameObject&
                        {
                            return PlatformRecipe(LevelPieceTemplates::FinalPlatform, Vector3(8.f, 0.3f, 8.f),
                                                  0.012f, 4.f, "Gold", false);
                        });
    // Each recipe captures its own copy of `i`; a reference would outlive the loop variable.
    for (int i = 1; i <= MultiplierWallCount; ++i)
        Templates::Register("MultiplierWall_" + std::to_string(i),
                            [i]() -> GameObject& { return MultiplierWall(i); });
    Templates::Register(MultiplierText, []() -> GameObject& { return MultiplierTextRecipe(); });
    Templates::Register(Chest, []() -> GameObject& { return ChestRecipe(); });
    Templates::Register(
        BallPlayer, []() -> GameObject& { return BallRecipe(BallPlayer, true, &SkinLooks::ClassicBall()); });
    Templates::Register(BallOpponent,
                        []() -> GameObject& { return BallRecipe(BallOpponent, false, nullptr); });
    Templates::Register(BallFever,
                        []() -> GameObject& { return BallRecipe(BallFever, true, nullptr, true); });
}

// The result is a new ball on each call and is not registered under `name`. `look` is only passed
// on to dress the ball.
GameObject& PlayerBall(const std::string& name, const SkinLooks::BallLook& look)
{
    return BallRecipe(name, true, &look);
}

// Names in wall order, so entry 0 is wall 1. They must stay spelled as in Register and
// MultiplierWall, which build the same string themselves.
std::vector<std::string> MultiplierWalls()
{
    std::vector<std::string> names;
    for (int i = 1; i <= MultiplierWallCount; ++i)
        names.push_back("MultiplierWall_" + std::to_string(i));
    return names;
}
} // namespace LevelPieceTemplates
