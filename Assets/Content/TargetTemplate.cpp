#include "Assets/Content/TargetTemplate.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"

#include <map>
#include <memory>
#include <vector>

namespace
{
using namespace Platform;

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
        layer.AddState("Target_idle", ScaleClip("Target_idle", AnimationCurve{{0.f, 1.f}, {1.f, 1.f}}), true);
        layer.AddState("Target_bump",
                       ScaleClip("Target_bump", AnimationCurve{{0.f, 1.f}, {0.12f, 1.35f}, {0.3f, 1.f}}));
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
        bump.canTransitionToSelf = true;
        layer.AddTransition(bump);
        AnimatorTransition back;
        back.from = "Target_bump";
        back.to = "Target_idle";
        back.exitTime = 1.f;
        layer.AddTransition(back);
        return c;
    }();
    return controller;
}

struct RingDisc
{
    float radius; // times the target's
    float lift;   // towards the runners
};

// The discs of one material as one mesh, so a target is three draws and not five. Targets of a
// radius share their meshes.
std::shared_ptr<Mesh> RingDiscs(float radius, std::vector<RingDisc> discs)
{
    static std::map<std::vector<float>, std::shared_ptr<Mesh>> cache;
    std::vector<float> key{radius};
    for (const RingDisc& d : discs)
        key.insert(key.end(), {d.radius, d.lift});
    std::shared_ptr<Mesh>& mesh = cache[key];
    if (mesh)
        return mesh;
    mesh = std::make_shared<Mesh>();
    for (const RingDisc& d : discs)
        ContentKit::AppendPlaced(*mesh, *Mesh::Cylinder(radius * d.radius, 0.03f, 24),
                                 Vector3(0.f, d.lift, 0.f));
    return mesh;
}
} // namespace

Cible& TargetTemplate::Add(Transform& parent, const Vector3& position, std::string name, float radius)
{
    GameObject& target = ContentKit::Child(parent, std::move(name), position);
    // The rings are discs stacked a little apart towards the runners so no two share a depth:
    // dark, white, coloured, white, coloured from the back.
    GameObject& rings =
        ContentKit::Child(target.GetTransform(), "Rings", Vector3(0.f), Vector3(-90.f, 0.f, 0.f));
    Cible& cible = target.AddComponent<Cible>();
    ContentKit::Draw(ContentKit::Child(rings.GetTransform(), "Ring"), RingDiscs(radius, {{1.08f, 0.f}}),
                     LevelMaterials::Get("Dark"));
    ContentKit::Draw(ContentKit::Child(rings.GetTransform(), "Ring"),
                     RingDiscs(radius, {{1.f, 0.025f}, {0.46f, 0.075f}}), LevelMaterials::Get("White"));
    MeshRenderer& coloured =
        ContentKit::Draw(ContentKit::Child(rings.GetTransform(), "Ring"),
                         RingDiscs(radius, {{0.72f, 0.05f}, {0.2f, 0.1f}}), LevelMaterials::Get("Closed"));
    cible.m_CibleColor.push_back(Handle<MeshRenderer>(&coloured));
    ContentKit::Box(target, Vector3(radius * 2.f, radius * 2.f, 0.15f));
    target.AddComponent<Animator>(TargetController());
    cible.m_Center = Handle<Transform>(&target.GetTransform());
    cible.m_CenterVisual = Handle<Transform>(&rings.GetTransform());
    return cible;
}
