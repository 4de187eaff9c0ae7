/*
 * Describes a jointed runner once, as a table of bones with simple shapes on them, and derives the
 * rest from that table: the animated model, the ragdoll, the paths the animation clips key, the
 * rest pose and the list of bones a skin attaches to. Register puts four builders into the
 * template registry, one racer and one ragdoll for each side. A racer builder creates a root with
 * collider and body, hangs the model below it, then wires controller, racer and skin components to
 * the bones by name. Bone names and their order in the table are therefore shared by all these
 * steps, and a parent has to stand before its children.
 */
#include "Assets/Content/RacerModel.h"

#include "Assets/Content/AimPreview.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/TargetTemplate.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Racers/HandAnchorHeading.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/RacerIA.h"
#include "Assets/scripts/Racers/RacerRagdoll.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/BodyRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace RacerModel
{
namespace
{
using namespace Platform;

// Says which colour of a Look a piece takes, so one skeleton serves both sides. Dark is the
// exception: it is a fixed near-black that no Look changes.
enum class Tint
{
    Shirt,
    Skin,
    Legs,
    Shoes,
    Dark,
};

enum class Shape
{
    Box,
    Sphere,
    Capsule,
};

// One simple solid hung on a bone. The same record yields the drawn mesh, the ragdoll collider
// when it is the bone's first piece, and the entry given out by BodyPieces.
struct Piece
{
    Shape shape;
    Vector3 size; // box: size; sphere: (radius); capsule: (radius, height)
    Tint tint;
    Vector3 offset; // in the bone's space
};

enum class Limit
{
    None, // the root of the ragdoll
    Cone,
    Hinge,
};

// One row of the skeleton table. Position and rest angles are relative to the parent bone; limit
// and range matter only to the ragdoll.
struct Bone
{
    const char* name;
    // Index into the same table, -1 for the root. It must be smaller than the bone's own index,
    // because the builders read the parent's result while walking the table once from front to
    // back.
    int parent;
    Vector3 position;
    Vector3 restEuler;
    std::vector<Piece> pieces; // the first one is the limb the ragdoll body is made of
    Limit limit = Limit::None;
    Vector2 range{0.f}; // cone: (swing, twist); hinge: (low, high)
};

// The table is built on the first call and kept for the whole run, so references into it stay
// valid. Indices are positions in this list: Hips 0, Spine 1, Chest 2, Head 3, then the arms and
// the legs, left before right.
const std::vector<Bone>& Skeleton()
{
    static const std::vector<Bone> bones = []
    {
        const Vector3 none(0.f);
        std::vector<Bone> b;
        b.push_back(
            {"Hips", -1, {0.f, 0.95f, 0.f}, none, {{Shape::Box, {0.34f, 0.2f, 0.22f}, Tint::Legs, none}}});
        b.push_back({"Spine",
                     0,
                     {0.f, 0.08f, 0.f},
                     none,
                     {{Shape::Box, {0.32f, 0.24f, 0.2f}, Tint::Shirt, {0.f, 0.1f, 0.f}}},
                     Limit::Cone,
                     {20.f, 10.f}});
        b.push_back({"Chest",
                     1,
                     {0.f, 0.22f, 0.f},
                     none,
                     {{Shape::Box, {0.42f, 0.3f, 0.24f}, Tint::Shirt, {0.f, 0.14f, 0.f}}},
                     Limit::Cone,
                     {20.f, 10.f}});
        b.push_back({"Head",
                     2,
                     {0.f, 0.3f, 0.f},
                     none,
                     {{Shape::Sphere, {0.16f, 0.f, 0.f}, Tint::Skin, {0.f, 0.15f, 0.f}},
                      {Shape::Box, {0.3f, 0.09f, 0.3f}, Tint::Legs, {0.f, 0.28f, -0.02f}},
                      {Shape::Sphere, {0.025f, 0.f, 0.f}, Tint::Dark, {-0.06f, 0.17f, 0.145f}},
                      {Shape::Sphere, {0.025f, 0.f, 0.f}, Tint::Dark, {0.06f, 0.17f, 0.145f}}},
                     Limit::Cone,
                     {40.f, 30.f}});
        for (int side = 0; side < 2; ++side)
        {
            const bool left = side == 0;
            const float x = left ? -1.f : 1.f;
            // Index the upper arm is about to get, used as parent by the two bones below it. On
            // the left the list holds 4 bones, so the upper arm is 4, the forearm 5 and the hand
            // 6; the right arm takes 7, 8 and 9.
            const int upper = static_cast<int>(b.size());
            // Multiplying by x mirrors the shoulder: the left arm sits at -0.25 with a tilt of
            // -10, the right at 0.25 with 10, so both lean away from the body.
            b.push_back({left ? "LeftUpperArm" : "RightUpperArm",
                         2,
                         {0.25f * x, 0.25f, 0.f},
                         {0.f, 0.f, 10.f * x},
                         {{Shape::Capsule, {0.065f, 0.34f, 0.f}, Tint::Shirt, {0.f, -0.15f, 0.f}}},
                         Limit::Cone,
                         {80.f, 40.f}});
            // The sphere is the visible fist; it sits on the forearm at the spot where the hand
            // bone starts. The hinge range of -120 to 0 lets the elbow bend forward only, and the
            // clips likewise use negative angles for it.
            b.push_back({left ? "LeftLowerArm" : "RightLowerArm",
                         upper,
                         {0.f, -0.3f, 0.f},
                         {-20.f, 0.f, 0.f},
                         {{Shape::Capsule, {0.055f, 0.3f, 0.f}, Tint::Skin, {0.f, -0.14f, 0.f}},
                          {Shape::Sphere, {0.075f, 0.f, 0.f}, Tint::Skin, {0.f, -0.3f, 0.f}}},
                         Limit::Hinge,
                         {-120.f, 0.f}});
            // A hand has no pieces, so it gets no ragdoll body and no skin entry. It is still a
            // real transform, which BuildModel needs to hang the ball anchor on.
            b.push_back({left ? "LeftHand" : "RightHand", upper + 1, {0.f, -0.3f, 0.f}, none, {}});
        }
        for (int side = 0; side < 2; ++side)
        {
            const bool left = side == 0;
            const int upper = static_cast<int>(b.size());
            b.push_back({left ? "LeftUpperLeg" : "RightUpperLeg",
                         0,
                         {left ? -0.11f : 0.11f, -0.06f, 0.f},
                         none,
                         {{Shape::Capsule, {0.085f, 0.46f, 0.f}, Tint::Legs, {0.f, -0.21f, 0.f}}},
                         Limit::Cone,
                         {50.f, 15.f}});
            // The shoe is a second piece of the shin, so there is no ankle to animate. The knee's
            // range of 0 to 120 is the reverse of the elbow's: it folds backward, with positive
            // angles.
            b.push_back({left ? "LeftLowerLeg" : "RightLowerLeg",
                         upper,
                         {0.f, -0.44f, 0.f},
                         none,
                         {{Shape::Capsule, {0.075f, 0.44f, 0.f}, Tint::Legs, {0.f, -0.2f, 0.f}},
                          {Shape::Box, {0.13f, 0.08f, 0.24f}, Tint::Shoes, {0.f, -0.41f, 0.04f}}},
                         Limit::Hinge,
                         {0.f, 120.f}});
        }
        return b;
    }();
    return bones;
}

// Linear search by exact name; -1 when no bone has it. Callers must test for that before using the
// result as an index.
int IndexOf(const std::string& bone)
{
    const std::vector<Bone>& bones = Skeleton();
    for (size_t i = 0; i < bones.size(); ++i)
        if (bone == bones[i].name)
            return static_cast<int>(i);
    return -1;
}

// Turns first, then moves, so the position is measured along the parent's axes and not along the
// bone's own turned ones.
Matrix4 LocalRest(const Bone& bone)
{
    return glm::translate(Matrix4(1.f), bone.position) * glm::mat4_cast(Math::Euler(bone.restEuler));
}

Color ColorOf(const Look& look, Tint tint)
{
    switch (tint)
    {
    case Tint::Shirt:
        return look.shirt;
    case Tint::Skin:
        return look.skin;
    case Tint::Legs:
        return look.legs;
    case Tint::Shoes:
        return look.shoes;
    case Tint::Dark:
        // Leaves the switch for the fixed colour below, which also serves the eyes of both sides.
        break;
    }
    return Color{0.08f, 0.08f, 0.1f, 1.f};
}

// Makes a new mesh for each call and paints the look into its vertices, which is why pieces of
// different colours can share the one white body material.
std::shared_ptr<Mesh> MeshOf(const Piece& piece, const Look& look)
{
    std::shared_ptr<Mesh> mesh;
    switch (piece.shape)
    {
    case Shape::Box:
        mesh = Mesh::Box(piece.size);
        break;
    case Shape::Sphere:
        // Only the first number of the size counts for a sphere, and only the first two for a
        // capsule; the rest of the vector is filler.
        mesh = Mesh::Sphere(piece.size.x, 16, 10);
        break;
    case Shape::Capsule:
        mesh = Mesh::Capsule(piece.size.x, piece.size.y, 12, 4);
        break;
    }
    const Color c = ColorOf(look, piece.tint);
    for (Vertex& v : mesh->vertices)
        v.color = Vector4(c.r, c.g, c.b, c.a);
    // The colours were written straight into the vertex list, so the mesh has to be told that its
    // data changed.
    mesh->MarkChanged();
    return mesh;
}

/// The white body material: the vertices carry the colours.
std::shared_ptr<Material> BodyMaterial(const char* name)
{
    return Material::Create(ShaderKind::Lit, Color{1.f, 1.f, 1.f, 1.f}, name);
}

// --- Animation ------------------------------------------------------------------------------

std::string PathOf(int index)
{
    // Walks from the bone up to the root and puts each parent's name in front. LeftLowerArm
    // becomes Hips/Spine/Chest/LeftUpperArm/LeftLowerArm. The path starts below the model object,
    // which carries the animator. The index must be a valid one, as it is not checked.
    const std::vector<Bone>& bones = Skeleton();
    std::string path = bones[static_cast<size_t>(index)].name;
    for (int p = bones[static_cast<size_t>(index)].parent; p >= 0; p = bones[static_cast<size_t>(p)].parent)
        path = std::string(bones[static_cast<size_t>(p)].name) + "/" + path;
    return path;
}

// Looks a bone up by name for the clips. A name that is not in the table comes back unchanged, so
// a misspelt bone raises no error here and simply names a path that BuildModel never creates.
std::string Path(const char* bone)
{
    const std::vector<Bone>& bones = Skeleton();
    for (size_t i = 0; i < bones.size(); ++i)
        if (std::string(bones[i].name) == bone)
            return PathOf(static_cast<int>(i));
    return bone;
}

/// A loop of length t between a and b and back.
AnimationCurve Swing(float t, float a, float b)
{
    return AnimationCurve{{0.f, a}, {t * 0.5f, b}, {t, a}};
}
// Two equal keys rather than one, so the curve spans the full length t like the moving curves
// beside it.
AnimationCurve Hold(float t, float v)
{
    return AnimationCurve{{0.f, v}, {t, v}};
}
// Lets a clip write its keys as a plain braced list; the times must be given in rising order by
// the caller.
AnimationCurve Ramp(std::initializer_list<Keyframe> keys)
{
    return AnimationCurve(keys);
}

// One stride in 0.6 s. Negative X swings a thigh forward, so the left leg starts in front, is
// behind at 0.3 s and comes back, with the right leg half a stride off. The loop is seamless
// because each curve ends on its first value.
std::shared_ptr<AnimationClip> RunClip()
{
    const float T = 0.6f;
    auto c = std::make_shared<AnimationClip>("Legs_Run");
    c->Add(Path("LeftUpperLeg"), AnimatedProperty::LocalEulerX, Swing(T, -35.f, 35.f));
    c->Add(Path("RightUpperLeg"), AnimatedProperty::LocalEulerX, Swing(T, 35.f, -35.f));
    // The knee folds to 75 only while its own leg travels forward: at 0.45 s for the left, 0.15 s
    // for the right. During the backward half it stays at 10, as the leg carrying the weight.
    c->Add(Path("LeftLowerLeg"), AnimatedProperty::LocalEulerX,
           Ramp({{0.f, 10.f}, {T * 0.5f, 10.f}, {T * 0.75f, 75.f}, {T, 10.f}}));
    c->Add(Path("RightLowerLeg"), AnimatedProperty::LocalEulerX,
           Ramp({{0.f, 10.f}, {T * 0.25f, 75.f}, {T * 0.5f, 10.f}, {T, 10.f}}));
    // Two bounces per stride: lowest at 0, 0.3 and 0.6 s, when the legs are furthest apart, and
    // highest in between, as they pass each other. The values lie around the hips' rest height of
    // 0.95.
    c->Add(Path("Hips"), AnimatedProperty::LocalPositionY,
           Ramp({{0.f, 0.93f}, {T * 0.25f, 0.98f}, {T * 0.5f, 0.93f}, {T * 0.75f, 0.98f}, {T, 0.93f}}));
    c->Add(Path("Spine"), AnimatedProperty::LocalEulerX, Hold(T, 10.f));
    return c;
}

// A hit throws the body back within 0.15 s, then it eases to a half-recovered pose at 0.5 s. The
// curves do not return to the start, so the clip is meant to be played once, and its state is
// added without the loop flag.
std::shared_ptr<AnimationClip> ImpactClip()
{
    auto c = std::make_shared<AnimationClip>("Impact");
    c->Add(Path("Spine"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {0.15f, -28.f}, {0.5f, -15.f}}));
    c->Add(Path("Head"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {0.15f, -25.f}, {0.5f, -10.f}}));
    // Starts from the arm's rest tilt, -10 on the left and 10 on the right, so the arms fling
    // outward without a jump from the standing pose.
    c->Add(Path("LeftUpperArm"), AnimatedProperty::LocalEulerZ,
           Ramp({{0.f, -10.f}, {0.15f, -75.f}, {0.5f, -60.f}}));
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerZ,
           Ramp({{0.f, 10.f}, {0.15f, 75.f}, {0.5f, 60.f}}));
    c->Add(Path("LeftLowerArm"), AnimatedProperty::LocalEulerX, Hold(0.5f, -10.f));
    c->Add(Path("RightLowerArm"), AnimatedProperty::LocalEulerX, Hold(0.5f, -10.f));
    c->Add(Path("LeftUpperLeg"), AnimatedProperty::LocalEulerX,
           Ramp({{0.f, 0.f}, {0.15f, -25.f}, {0.5f, -15.f}}));
    c->Add(Path("RightUpperLeg"), AnimatedProperty::LocalEulerX,
           Ramp({{0.f, 0.f}, {0.15f, 10.f}, {0.5f, 5.f}}));
    c->Add(Path("LeftLowerLeg"), AnimatedProperty::LocalEulerX, Hold(0.5f, 30.f));
    c->Add(Path("Hips"), AnimatedProperty::LocalPositionY,
           Ramp({{0.f, 0.95f}, {0.15f, 0.9f}, {0.5f, 0.92f}}));
    return c;
}

// A one second loop: the hips dip twice, at 0.25 and 0.75 s, while the spine sways once from side
// to side. The legs take turns, one thigh raised with its knee at 40 while the other is nearly
// straight. The tilts near 115 to 150 hold the arms above the shoulders.
std::shared_ptr<AnimationClip> DanceClip()
{
    const float T = 1.f;
    auto c = std::make_shared<AnimationClip>("Dance");
    c->Add(Path("Hips"), AnimatedProperty::LocalPositionY,
           Ramp({{0.f, 0.95f}, {T * 0.25f, 0.87f}, {T * 0.5f, 0.95f}, {T * 0.75f, 0.87f}, {T, 0.95f}}));
    c->Add(Path("Spine"), AnimatedProperty::LocalEulerZ, Swing(T, -10.f, 10.f));
    c->Add(Path("LeftUpperArm"), AnimatedProperty::LocalEulerZ, Swing(T * 0.5f, -150.f, -115.f));
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerZ, Swing(T * 0.5f, 115.f, 150.f));
    c->Add(Path("LeftLowerArm"), AnimatedProperty::LocalEulerX, Hold(T, -25.f));
    c->Add(Path("RightLowerArm"), AnimatedProperty::LocalEulerX, Hold(T, -25.f));
    c->Add(Path("LeftUpperLeg"), AnimatedProperty::LocalEulerX, Swing(T, -25.f, 0.f));
    c->Add(Path("RightUpperLeg"), AnimatedProperty::LocalEulerX, Swing(T, 0.f, -25.f));
    c->Add(Path("LeftLowerLeg"), AnimatedProperty::LocalEulerX, Swing(T, 40.f, 5.f));
    c->Add(Path("RightLowerLeg"), AnimatedProperty::LocalEulerX, Swing(T, 5.f, 40.f));
    return c;
}

// Drops onto one knee in 0.8 s and ends there. The numbers fit together: with the hips at 0.58 the
// leg joints are at 0.52. The right thigh, almost upright, brings its knee down to about 0.09, and
// the left shin, at -85 + 95 = 10 from upright, brings its foot to about 0.05. Changing one of
// these angles or bone lengths lifts the figure or sinks it into the ground.
std::shared_ptr<AnimationClip> LoseClip()
{
    const float T = 0.8f;
    auto c = std::make_shared<AnimationClip>("Lose");
    c->Add(Path("Hips"), AnimatedProperty::LocalPositionY, Ramp({{0.f, 0.95f}, {T, 0.58f}}));
    c->Add(Path("LeftUpperLeg"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, -85.f}}));
    c->Add(Path("RightUpperLeg"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, -10.f}}));
    c->Add(Path("LeftLowerLeg"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, 95.f}}));
    c->Add(Path("RightLowerLeg"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, 100.f}}));
    c->Add(Path("Spine"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, 30.f}}));
    c->Add(Path("Head"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, 35.f}}));
    c->Add(Path("LeftUpperArm"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, -15.f}}));
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerX, Ramp({{0.f, 0.f}, {T, -15.f}}));
    // Begins at -20 because that is the forearm's rest bend; starting from 0 would snap the elbow
    // straight.
    c->Add(Path("LeftLowerArm"), AnimatedProperty::LocalEulerX, Ramp({{0.f, -20.f}, {T, -45.f}}));
    c->Add(Path("RightLowerArm"), AnimatedProperty::LocalEulerX, Ramp({{0.f, -20.f}, {T, -45.f}}));
    return c;
}

// The right arm is held up and forward, with the same bent elbow in both variants. With bob it
// moves between -150 and -142 while the left arm pumps as in running; without it each curve is
// constant, giving a still pose that needs no loop.
std::shared_ptr<AnimationClip> ArmsUpClip(const char* name, bool bob)
{
    const float T = 0.6f;
    auto c = std::make_shared<AnimationClip>(name);
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerX,
           bob ? Swing(T, -150.f, -142.f) : Hold(T, -150.f));
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerZ, Hold(T, 12.f));
    c->Add(Path("RightLowerArm"), AnimatedProperty::LocalEulerX, Hold(T, -40.f));
    c->Add(Path("LeftUpperArm"), AnimatedProperty::LocalEulerX, bob ? Swing(T, 30.f, -30.f) : Hold(T, 0.f));
    c->Add(Path("LeftLowerArm"), AnimatedProperty::LocalEulerX, Hold(T, -60.f));
    return c;
}

// The running swing of both arms, in opposition to each other. The left arm starts behind while
// Legs_Run starts with the left leg in front, and both clips last 0.6 s, so arms and legs stay
// opposed when started together.
std::shared_ptr<AnimationClip> ArmsDownClip()
{
    const float T = 0.6f;
    auto c = std::make_shared<AnimationClip>("Arms_Down");
    c->Add(Path("LeftUpperArm"), AnimatedProperty::LocalEulerX, Swing(T, 35.f, -35.f));
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerX, Swing(T, -35.f, 35.f));
    c->Add(Path("LeftLowerArm"), AnimatedProperty::LocalEulerX, Hold(T, -55.f));
    c->Add(Path("RightLowerArm"), AnimatedProperty::LocalEulerX, Hold(T, -55.f));
    return c;
}

// Starts close to the raised pose of the Arms_Up clips, draws back to -175 at 0.12 s, whips
// forward to -50 by 0.25 s and follows through until 0.35 s. It also turns the chest, so this clip
// of the arms layer moves more than the arms.
std::shared_ptr<AnimationClip> ArmsThrowClip()
{
    auto c = std::make_shared<AnimationClip>("Arms_Throw");
    c->Add(Path("RightUpperArm"), AnimatedProperty::LocalEulerX,
           Ramp({{0.f, -165.f}, {0.12f, -175.f}, {0.25f, -50.f}, {0.35f, -35.f}}));
    c->Add(Path("RightLowerArm"), AnimatedProperty::LocalEulerX,
           Ramp({{0.f, -70.f}, {0.25f, -5.f}, {0.35f, -10.f}}));
    c->Add(Path("Chest"), AnimatedProperty::LocalEulerY, Ramp({{0.f, 20.f}, {0.25f, -15.f}, {0.35f, -10.f}}));
    c->Add(Path("LeftUpperArm"), AnimatedProperty::LocalEulerX, Ramp({{0.f, -40.f}, {0.35f, 20.f}}));
    return c;
}
} // namespace

// The order is that of the skeleton table. BuildRacer and BuildRagdoll both fill their skin
// constraints by walking this list, so the same position stands for the same bone in the runner
// and in its ragdoll.
const std::vector<std::string>& SkinBones()
{
    // Every bone that carries a limb; the hands go with the forearms.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list;
        for (const Bone& bone : Skeleton())
            if (!bone.pieces.empty())
                list.emplace_back(bone.name);
        return list;
    }();
    return names;
}

// Multiplies the local rest matrices from the bone up to the root, each parent on the left, giving
// the pose in the model's space. For Chest the heights add up to 0.95 + 0.08 + 0.22 = 1.25. An
// unknown name skips the loop and yields the identity.
Matrix4 RestPose(const std::string& bone)
{
    const std::vector<Bone>& bones = Skeleton();
    Matrix4 pose(1.f);
    for (int i = IndexOf(bone); i >= 0; i = bones[static_cast<size_t>(i)].parent)
        pose = LocalRest(bones[static_cast<size_t>(i)]) * pose;
    return pose;
}

// Flattens the table into the form SkinLooks takes, with colours already resolved. A bone with
// several pieces appears several times, the head four times, and a hand not at all. Offsets stay
// in the bone's space.
std::vector<SkinLooks::Piece> BodyPieces(const Look& look)
{
    std::vector<SkinLooks::Piece> pieces;
    for (const Bone& bone : Skeleton())
        for (const Piece& piece : bone.pieces)
        {
            // The last branch takes whatever is neither box nor sphere, so a new Shape value needs
            // its own case here or it comes out as a capsule.
            const SkinLooks::Shape shape = piece.shape == Shape::Box      ? SkinLooks::Shape::Box
                                           : piece.shape == Shape::Sphere ? SkinLooks::Shape::Sphere
                                                                          : SkinLooks::Shape::Capsule;
            pieces.push_back({bone.name, shape, piece.size, ColorOf(look, piece.tint), piece.offset});
        }
    return pieces;
}

// The player wears the default colours of Look, so changing those defaults changes the player.
Look PlayerLook()
{
    return Look{};
}

// Only shirt and legs differ from the player's look. The cap turns dark red too, since its piece
// on the head uses the Legs tint.
Look OpponentLook()
{
    Look look;
    look.shirt = Color{0.92f, 0.22f, 0.2f, 1.f};
    look.legs = Color{0.3f, 0.12f, 0.12f, 1.f};
    return look;
}

// Built once and kept for the whole run, then shared by both kinds of racer. It is handed out as
// const because a change would reach each animator using it.
std::shared_ptr<const AnimatorController> Controller()
{
    static const std::shared_ptr<const AnimatorController> controller = []
    {
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayer& body = c->AddLayer("Body");
        // The default state has no clip, so a fresh model keeps the rest pose that BuildModel gave
        // its bones.
        body.AddState("Empty", 0.f);
        body.AddState("Legs_Run", RunClip(), true);
        body.AddState("Impact", ImpactClip());
        body.AddState("Dance", DanceClip(), true);
        body.AddState("Lose", LoseClip());
        body.SetDefaultState("Empty");
        // Impact, Dance and Lose on the Body layer key the arm bones too. This layer's own Empty
        // state lets it stand back with no arm curves of its own.
        AnimatorLayer& arms = c->AddLayer("Arms");
        arms.AddState("Empty", 0.f);
        arms.AddState("Arms_Up", ArmsUpClip("Arms_Up", true), true);
        arms.AddState("Arms_Down", ArmsDownClip(), true);
        arms.AddState("Arms_Throw", ArmsThrowClip());
        arms.AddState("Arms_Up_Fixe", ArmsUpClip("Arms_Up_Fixe", false));
        arms.SetDefaultState("Empty");
        // After the release the arm falls back to the running swing.
        AnimatorTransition settle;
        settle.from = "Arms_Throw";
        settle.to = "Arms_Down";
        settle.duration = 0.3f;
        settle.exitTime = 1.f;
        arms.AddTransition(settle);
        return c;
    }();
    return controller;
}

// Creates one child object per bone, nested as in the table, and hangs the coloured meshes on them
// through a single renderer. The object names and nesting must match what PathOf produces, or the
// clips and FindBone will not reach the bones.
GameObject& BuildModel(const Look& look, Transform& parent)
{
    GameObject& model = GameObject::Create(ModelObject, &parent);
    const std::vector<Bone>& bones = Skeleton();
    std::vector<Transform*> made;
    auto& body = model.AddComponent<BodyRenderer>();
    body.SetSharedMaterial(BodyMaterial("RacerBody"));
    for (const Bone& bone : bones)
    {
        // The list of made transforms runs parallel to the table, so a parent's index finds its
        // transform. Hips, with parent -1, goes right under the model.
        Transform& up = bone.parent < 0 ? model.GetTransform() : *made[static_cast<size_t>(bone.parent)];
        GameObject& go = GameObject::Create(bone.name, &up);
        go.GetTransform().SetLocalPosition(bone.position);
        go.GetTransform().SetLocalEulerAngles(bone.restEuler);
        made.push_back(&go.GetTransform());
        for (const Piece& piece : bone.pieces)
            body.AddPart(MeshOf(piece, look), go.GetTransform(), glm::translate(Matrix4(1.f), piece.offset));
    }
    Transform& root = model.GetTransform();
    // The hand anchor follows the hand and heads where the runner does: taps are aimed against
    // its heading.
    Transform& ballPosition = GameObject::Create("BallPosition", root.Find(RightHandBone)).GetTransform();
    ballPosition.SetLocalPosition({0.f, -0.06f, 0.06f});
    ballPosition.GetGameObject().AddComponent<HandAnchorHeading>().runner = Handle<Transform>(&root);
    // Just inside the top of the cap: that box is centred at 0.28 and 0.09 high, so it ends at
    // 0.325.
    GameObject::Create("HeadSocket", root.Find(HeadBone)).GetTransform().SetLocalPosition({0.f, 0.31f, 0.f});
    // A hair behind the chest, whose box is 0.24 deep and so has its back face at -0.12.
    GameObject::Create("BackSocket", root.Find(ChestBone))
        .GetTransform()
        .SetLocalPosition({0.f, 0.15f, -0.13f});
    model.AddComponent<Animator>(Controller());
    return model;
}

namespace
{
const char* PlayerInvincible = "Materials/PlayerInvincible";
const char* OpponentInvincible = "Materials/OpponentInvincible";

// Fetched by name from the registry, so racers of one side share the material. The settings are
// applied again at each build, which undoes changes made to them in between.
std::shared_ptr<Material> InvincibleMaterial(const char* name)
{
    auto material = AssetRegistry::GetOrCreate<Material>(name);
    material->SetName(name);
    material->SetShader(ShaderKind::Lit);
    material->SetTransparent(true);
    material->SetMainColor(Color{1.f, 1.f, 1.f, 1.f});
    return material;
}

// Goes through the full path because the model's bones are nested. Null when the name is not in
// the table.
Transform* FindBone(Transform& model, const std::string& bone)
{
    const int i = IndexOf(bone);
    return i < 0 ? nullptr : model.Find(PathOf(i));
}

/// A child of a ragdoll limb at the limb's joint.
Transform& LimbJoint(Transform& limb, const Vector3& limbOffset)
{
    GameObject& joint = GameObject::Create(limb.GetGameObject().Name() + "Joint", &limb);
    // A limb body sits at its main piece's offset from the bone, so going back by that offset
    // lands on the bone's origin. For an upper arm with offset -0.15 the joint is 0.15 above the
    // body's middle.
    joint.GetTransform().SetLocalPosition(-limbOffset);
    return joint.GetTransform();
}

// Builds what both sides share; the type parameters supply the racer and controller classes, which
// must have the fields filled in below. The default is written with leading colons because plain
// Controller in this namespace is the function that returns the animator controller.
template <class Kind, class ControllerKind = ::Controller>
GameObject& BuildRacer(const char* name, const char* tag, const char* layer, const Look& look,
                       const char* ragdoll, const char* invincible, const char* movement, const char* ball)
{
    GameObject& root = GameObject::Create(name);
    root.SetTag(tag);
    root.SetLayer(LayerOf(layer));
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Half of the height of 1.8, so the capsule stands on the root's origin and the root marks the
    // ground under the feet.
    capsule.SetCenter(Vector3(0.f, 0.9f, 0.f));
    // Dynamic so that hazards moved by code and balls report contacts to it; every axis
    // locked because only the path curves place it.
    auto& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    auto& controller = root.AddComponent<ControllerKind>();
    Transform& model = BuildModel(look, root.GetTransform()).GetTransform();
    // On the model, not the root: its extra parts are the renderers below it at creation, so the
    // aim preview and the markers on the root keep their own colours under a skin.
    auto& skin = model.GetGameObject().AddComponent<SkinAssemble>();
    // The entries are pushed with an empty second part; only the bone to follow is known here.
    // Each lookup succeeds because BuildModel has made every bone of the table.
    for (const std::string& bone : SkinBones())
        skin.m_allConstraint.push_back({Handle<Transform>(FindBone(model, bone)), {}});
    // The racer further down asks for the same key, so controller and racer hold one and the same
    // event.
    controller.m_eventOnCrossLine = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    controller.m_ballPrefab = ball;
    controller.m_ballPosition = Handle<Transform>(model.Find(BallPosition));
    controller.m_animator = Handle<Animator>(model.GetGameObject().GetComponent<Animator>());
    controller.m_stomachBone = Handle<Transform>(model.Find(SpineBone));
    controller.m_chestBone = Handle<Transform>(model.Find(ChestBone));
    Kind& racer = root.AddComponent<Kind>();
    // A template name, not an object. Register puts the matching ragdoll builder under it, with
    // the same look as this racer.
    racer.m_RagdollPrefab = ragdoll;
    racer.m_skinAssemble = Handle<SkinAssemble>(&skin);
    racer.m_invincibleMat = InvincibleMaterial(invincible);
    racer.m_EventOnCrossLine = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    // Looked up, not created on demand like the events, so the movement data should be in the
    // registry before a racer is built.
    racer.m_data = AssetRegistry::Get<Game::Data::MovementData>(movement);
    return root;
}

// Unlike the model, the limbs are not nested: each is a direct child of the root with its own
// rigidbody, and joints hold them together. The standing pose is therefore worked out here by
// matrix and written to each limb.
GameObject& BuildRagdoll(const char* name, const Look& look)
{
    GameObject& root = GameObject::Create(name);
    const int layer = LayerOf(RagdollLayer);
    const std::vector<Bone>& bones = Skeleton();
    auto& renderer = root.AddComponent<BodyRenderer>();
    renderer.SetSharedMaterial(BodyMaterial("RagdollBody"));
    // Each limb is a body of its own, placed as the standing pose has it; a bone without a limb
    // (a hand) goes with its parent's.
    std::vector<Matrix4> pose(bones.size());
    // Stays null for a bone without pieces. Joints connect to the parent's entry, so a bone with a
    // limb must not hang below one without; today only the hands are empty, and nothing hangs
    // below them.
    std::vector<Rigidbody*> limb(bones.size(), nullptr);
    for (size_t i = 0; i < bones.size(); ++i)
    {
        const Bone& bone = bones[i];
        const Matrix4 local = LocalRest(bone);
        // Computed before the empty bones are skipped, so the pose list has an entry for each bone
        // whether or not it gets a body.
        pose[i] = bone.parent < 0 ? local : pose[static_cast<size_t>(bone.parent)] * local;
        if (bone.pieces.empty())
            continue;
        const Piece& main = bone.pieces.front();
        GameObject& go = GameObject::Create(bone.name, &root.GetTransform());
        go.SetLayer(layer);
        // Moves from the bone's origin to the middle of its main piece, where the collider and the
        // body are centred. For the chest that is 1.25 + 0.14 = 1.39 above the root.
        const Matrix4 placed = pose[i] * glm::translate(Matrix4(1.f), main.offset);
        go.GetTransform().SetLocalPosition(Vector3(placed[3]));
        // The upper 3x3 part is a pure rotation because LocalRest never scales; a scale in there
        // would make this conversion wrong.
        go.GetTransform().SetLocalRotation(glm::quat_cast(glm::mat3(placed)));
        switch (main.shape)
        {
        case Shape::Box:
            go.AddComponent<BoxCollider>().SetSize(main.size);
            break;
        case Shape::Sphere:
            go.AddComponent<SphereCollider>().SetRadius(main.size.x);
            break;
        case Shape::Capsule:
        {
            auto& c = go.AddComponent<CapsuleCollider>();
            c.SetRadius(main.size.x);
            c.SetHeight(main.size.y);
            break;
        }
        }
        auto& rb = go.AddComponent<Rigidbody>();
        // The hips, to which the spine and both legs are jointed, weigh three times as much as any
        // other limb.
        rb.SetMass(bone.parent < 0 ? 3.f : 1.f);
        rb.SetAngularDrag(2.f);
        limb[i] = &rb;
        // Offsets are given from the bone's origin but the object sits at the main piece, so that
        // offset is taken off. The main piece lands on zero, and the shoe at -0.41 + 0.2 = -0.21
        // below the middle of the shin.
        for (const Piece& piece : bone.pieces)
            renderer.AddPart(MeshOf(piece, look), go.GetTransform(),
                             glm::translate(Matrix4(1.f), piece.offset - main.offset));
        // Hips is the only limb without a limit. Leaving here also keeps its parent index of -1
        // away from the lookup below.
        if (bone.limit == Limit::None)
            continue;
        auto& joint = go.AddComponent<ConfigurableJoint>();
        joint.SetConnectedBody(limb[static_cast<size_t>(bone.parent)]);
        joint.SetAnchor(-main.offset); // the bone's origin: where it meets its parent
        // The two numbers of the range change meaning with the limit: lowest and highest angle for
        // a hinge, swing and twist for a cone.
        if (bone.limit == Limit::Hinge)
            joint.SetHinge(bone.range.x, bone.range.y);
        else
            joint.SetConeTwist(bone.range.x, bone.range.y);
    }
    // The skin follows each limb's joint (the bone's origin), not its middle where the body sits.
    auto& skin = root.AddComponent<SkinAssemble>();
    for (const std::string& boneName : SkinBones())
    {
        const int i = IndexOf(boneName);
        Transform* joint = nullptr;
        // The bare name is enough here since limbs are direct children of the root. SkinBones
        // lists only bones with pieces, so taking the first piece is valid.
        if (Transform* limbBone = root.GetTransform().Find(boneName); limbBone && i >= 0)
            joint = &LimbJoint(*limbBone, bones[static_cast<size_t>(i)].pieces.front().offset);
        // Pushed even if no joint was found, which keeps the positions in step with SkinBones.
        skin.m_allConstraint.push_back({Handle<Transform>(joint), {}});
    }
    root.AddComponent<RacerRagdoll>();
    return root;
}
} // namespace

namespace
{
/// The fever look: a hot glow round the runner, hidden until the fever ball is given.
void EquipFever(Player& player)
{
    // The two glows differ only in name, height and size: a large one at the middle of the body
    // and a smaller one near the ground.
    Transform& root = player.GetTransform();
    for (auto [name, height, size] :
         {std::tuple{"FeverAura", 1.f, 2.6f}, std::tuple{"FeverFeet", 0.15f, 1.6f}})
    {
        GameObject& fever = GameObject::Create(name, &root);
        fever.GetTransform().SetLocalPosition(
            Vector3(0.f, height, 0.4f)); // beyond the body from the race camera
        fever.GetTransform().SetLocalScale(Vector3(size));
        auto& glow = fever.AddComponent<SpriteRenderer>();
        glow.SetSprite(Sprite::Create(Texture::SoftDot(), name, Vector4(0.f, 0.f, 1.f, 1.f), 32.f));
        glow.SetColor(Color{1.f, 0.5f, 0.12f, 0.7f});
        fever.SetActive(false);
        // The player keeps a reference to each glow, so they can be switched on without searching
        // for them by name.
        player.m_feverGameObject.emplace_back(&fever);
    }
}

/// The target the bot carries over its head for the tutorial that teaches hitting it; hidden
/// on every other level.
void EquipMarker(GameObject& bot)
{
    // The runner's capsule ends at 1.8, so the marker floats 0.6 above it.
    Cible& marker = TargetTemplate::Add(bot.GetTransform(), Vector3(0.f, 2.4f, 0.f), "TutorialMarker", 0.35f);
    marker.GetGameObject().SetActive(false);
}
} // namespace

void RegisterStates();

// Registers the five layers and their exceptions before it looks up the name, so whichever object
// is built first, racer or ragdoll, finds the collision rules in place. Repeated calls skip pairs
// that are already ignored.
int LayerOf(const char* name)
{
    const int player = Layers::Register(RacerLayer), opponent = Layers::Register(OpponentRacerLayer);
    const int ragdoll = Layers::Register(RagdollLayer);
    // Only a side's own balls are exempted. The player's balls against the opponent, and the
    // reverse, are not in the list below, so this function leaves those contacts alone.
    const int playerBall = Layers::Register(PlayerBallLayer),
              opponentBall = Layers::Register(OpponentBallLayer);
    // A runner's own balls sit in its hand inside its body and leave from there.
    for (auto [a, b] : {std::pair{player, ragdoll}, std::pair{opponent, ragdoll},
                        std::pair{player, playerBall}, std::pair{opponent, opponentBall}})
        if (!Layers::GetIgnoreLayerCollision(a, b))
            Layers::IgnoreLayerCollision(a, b);
    return Layers::NameToLayer(name);
}

void Register()
{
    // Once only: the program registers content before its World exists, Install again after.
    static bool registered = false;
    if (registered)
        return;
    // Only builders are stored below, and no object is created until a template is used, which is
    // why this can run before there is a World.
    registered = true;
    using Game::Data::TuningAssets;
    Templates::Register(
        PlayerTemplate,
        []() -> GameObject&
        {
            GameObject& player = BuildRacer<Player, PlayerController>(
                "Player", "player", RacerLayer, PlayerLook(), PlayerRagdollTemplate, PlayerInvincible,
                TuningAssets::PlayerABMoveData, LevelPieceTemplates::BallPlayer);
            // BuildRacer has just added both components, so these lookups cannot come back empty.
            AimPreview::Equip(*player.GetComponent<PlayerController>());
            Player& racer = *player.GetComponent<Player>();
            // Fetched by key, so the player holds the same variables as other code that asks the
            // registry for those names.
            racer.m_finalLength = AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableFinalLength);
            racer.m_lastWallZ = AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableLastWallZ);
            EquipFever(racer);
            return player;
        });
    Templates::Register(OpponentTemplate,
                        []() -> GameObject&
                        {
                            GameObject& bot = BuildRacer<Opponent, OpponentController>(
                                "Opponent", "opponent", OpponentRacerLayer, OpponentLook(),
                                OpponentRagdollTemplate, OpponentInvincible, TuningAssets::BotABMoveData,
                                LevelPieceTemplates::BallOpponent);
                            // The additions that only a bot has, made after BuildRacer has put its
                            // controller and Opponent component in place.
                            bot.AddComponent<RacerIA>();
                            EquipMarker(bot);
                            return bot;
                        });
    // Uses the same look function as the racer, so the colours match when the ragdoll takes the
    // runner's place.
    Templates::Register(PlayerRagdollTemplate,
                        []() -> GameObject& { return BuildRagdoll("PlayerRagdoll", PlayerLook()); });
    Templates::Register(OpponentRagdollTemplate,
                        []() -> GameObject& { return BuildRagdoll("OpponentRagdoll", OpponentLook()); });
    RegisterStates();
}
} // namespace RacerModel
