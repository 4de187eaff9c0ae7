/*
 * Builds a round target as a small tree: a root with the Cible, the box and the Animator, and a
 * "Rings" child that holds the visible discs. The animation clips scale only that child, so
 * bumping or pulsing changes the picture while the root and its box keep their size. Every target
 * shares one animator controller, built on first use.
 */
#include "Assets/Content/TargetTemplate.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"

namespace
{
using namespace Platform;

// Puts the same curve on all three axes, so the rings scale evenly. The clip finds its object by
// the name "Rings", which must match the child made in TargetTemplate::Add, or nothing would move.
std::shared_ptr<AnimationClip> ScaleClip(const char* name, AnimationCurve curve)
{
    auto clip = std::make_shared<AnimationClip>(name);
    for (AnimatedProperty axis :
         {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
        clip->Add("Rings", axis, curve);
    return clip;
}

// Idle stands still; a bump pops once; a locked target breathes; the tutorial pointer pulses wide.
std::shared_ptr<const AnimatorController> TargetController()
{
    static const std::shared_ptr<const AnimatorController> controller = []
    {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(Cible::BumpTrigger);
        AnimatorLayer& layer = c->AddLayer("Base");
        // The flat curve still has a use: it writes a scale of 1, bringing the rings back to size
        // after another state has left them enlarged.
        layer.AddState("Target_idle", ScaleClip("Target_idle", AnimationCurve{{0.f, 1.f}, {1.f, 1.f}}), true);
        // Plays once, unlike the other states, which pass true to loop. It ends at scale 1, where
        // idle holds the rings, so going back shows no jump.
        layer.AddState("Target_bump",
                       ScaleClip("Target_bump", AnimationCurve{{0.f, 1.f}, {0.12f, 1.35f}, {0.3f, 1.f}}));
        // The first and last keys are equal, so the loop has no visible seam. No transition added
        // here leads to this state or to the tutorial ones.
        layer.AddState(
            "Target_Targeted",
            ScaleClip("Target_Targeted", AnimationCurve{{0.f, 1.15f}, {0.4f, 1.25f}, {0.8f, 1.15f}}), true);
        const AnimationCurve pulse{{0.f, 1.f}, {0.35f, 1.5f}, {0.7f, 1.f}};
        layer.AddState("Target_Tutorial", ScaleClip("Target_Tutorial", pulse), true);
        layer.AddState("Target_TutorialNoTarget", ScaleClip("Target_TutorialNoTarget", pulse), true);
        layer.SetDefaultState("Target_idle");
        AnimatorTransition bump;
        bump.to = "Target_bump";
        bump.conditions = {{AnimatorTransition::Test::Trigger, Cible::BumpTrigger}};
        // Lets a second hit during the 0.3 s pop start it again.
        bump.canTransitionToSelf = true;
        layer.AddTransition(bump);
        // Has no condition: it fires when the bump clip has played through once. It leads to idle
        // whatever state came before the bump, so a breathing target does not resume by itself.
        AnimatorTransition back;
        back.from = "Target_bump";
        back.to = "Target_idle";
        back.exitTime = 1.f;
        layer.AddTransition(back);
        return c;
    }();
    return controller;
}

// A disc of the target, `size` times its radius, lifted towards the runners.
ContentKit::Placed Disc(float radius, float size, float lift)
{
    // The lift runs along the cylinder's axis; the -90 degree turn of the rings then points it
    // towards the runners.
    return {ContentKit::CylinderMesh(radius * size, 0.03f, 24), Vector3(0.f, lift, 0.f)};
}
} // namespace

// The radius is that of the larger white disc. With 0.5, the dark rim behind it reaches 0.54, and
// the coloured discs have radii of 0.36 and 0.1.
Cible& TargetTemplate::Add(Transform& parent, const Vector3& position, std::string name, float radius)
{
    GameObject& target = ContentKit::Child(parent, std::move(name), position);
    // The rings are discs stacked a little apart towards the runners so no two share a depth:
    // dark, white, coloured, white, coloured from the back.
    GameObject& rings =
        ContentKit::Child(target.GetTransform(), "Rings", Vector3(0.f), Vector3(-90.f, 0.f, 0.f));
    Cible& cible = target.AddComponent<Cible>();
    // The discs of one material are one mesh, so a target is three draws and not five.
    ContentKit::Draw(ContentKit::Child(rings.GetTransform(), "Ring"),
                     ContentKit::MergedMesh({Disc(radius, 1.08f, 0.f)}), LevelMaterials::Get("Dark"));
    ContentKit::Draw(ContentKit::Child(rings.GetTransform(), "Ring"),
                     ContentKit::MergedMesh({Disc(radius, 1.f, 0.025f), Disc(radius, 0.46f, 0.075f)}),
                     LevelMaterials::Get("White"));
    MeshRenderer& coloured =
        ContentKit::Draw(ContentKit::Child(rings.GetTransform(), "Ring"),
                         ContentKit::MergedMesh({Disc(radius, 0.72f, 0.05f), Disc(radius, 0.2f, 0.1f)}),
                         LevelMaterials::Get("Closed"));
    // Both coloured discs belong to this one renderer, so the Cible recolours them together
    // through a single entry.
    cible.m_CibleColor.push_back(Handle<MeshRenderer>(&coloured));
    // As wide and high as the white disc, so the dark rim sticks out slightly beyond it.
    ContentKit::Box(target, Vector3(radius * 2.f, radius * 2.f, 0.15f));
    // Sits on the root because the clips look for "Rings" below the animator's own object.
    target.AddComponent<Animator>(TargetController());
    cible.m_Center = Handle<Transform>(&target.GetTransform());
    cible.m_CenterVisual = Handle<Transform>(&rings.GetTransform());
    return cible;
}
