/*
 * Runs tweens of colours, opacity, fill and material properties on a virtual clock and reads the
 * values back after a set number of frames. A table of target kinds feeds two tests that loop over
 * it, one for the course of a fade and one for destroying its component; the others cover
 * materials, drawing and a world without a TweenSystem. Each test constructs its world first,
 * because neither GameObject::Create nor the tween calls are handed one.
 */
#include "Platform/UI/RenderTweens.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Platform;

namespace
{
// Frames of 1/8 s, as in the tween tests: a linear one-second tween is at k/8 after k frames.
struct TweenWorld
{
    // An eighth is exact in binary, so eight frames add up to exactly one second and a one-second
    // tween ends on frame 8, with no rounding to push it into frame 9.
    World world{std::make_unique<VirtualClock>(0.125)};
    TweenSystem& tweens = world.AddSystem<TweenSystem>();
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }
};

// Red, green and blue all differ, so a fade that swaps or overwrites a channel is noticed. Alpha
// is 1 because the tests expect each tween to begin there.
const Color Start{0.8f, 0.4f, 0.2f, 1.f};

// One kind of target: makes it on a fresh object at alpha (or fill) 1 and starts the tween to 0.
struct Target
{
    const char* name;
    // Returns the handle; `read` gets the tweened value, `rgb` the colour it belongs to (if any),
    // `owner` the component whose destruction must stop the tween.
    std::function<TweenHandle(GameObject&, std::function<float()>& read, std::function<Color()>& rgb,
                              Component*& owner)>
        make;
};

std::vector<Target> Targets()
{
    return {
        {"sprite",
         [](GameObject& o, auto& read, auto& rgb, Component*& owner)
         {
             auto& s = o.AddComponent<SpriteRenderer>();
             s.SetColor(Start);
             // The getters are bound to the component itself, since s is already a reference. They
             // stay usable after this function returns, but must not be called once the component
             // is destroyed.
             read = [&s] { return s.GetColor().a; };
             rgb = [&s] { return s.GetColor(); };
             owner = &s;
             return RenderTweens::FadeSprite(s, 0.f, 1.f);
         }},
        {"ui image colour",
         [](GameObject& o, auto& read, auto& rgb, Component*& owner)
         {
             o.AddComponent<RectTransform>();
             auto& i = o.AddComponent<Image>();
             i.SetColor(Start);
             read = [&i] { return i.GetColor().a; };
             rgb = [&i] { return i.GetColor(); };
             owner = &i;
             return RenderTweens::FadeGraphic(i, 0.f, 1.f);
         }},
        {"ui text colour",
         [](GameObject& o, auto& read, auto& rgb, Component*& owner)
         {
             o.AddComponent<RectTransform>();
             auto& t = o.AddComponent<Text>();
             t.SetColor(Start);
             read = [&t] { return t.GetColor().a; };
             rgb = [&t] { return t.GetColor(); };
             owner = &t;
             return RenderTweens::FadeGraphic(t, 0.f, 1.f);
         }},
        {"canvas group",
         [](GameObject& o, auto& read, auto&, Component*& owner)
         {
             auto& g = o.AddComponent<CanvasGroup>();
             // A group has no colour, so rgb stays empty and the caller has to test it before
             // calling it.
             read = [&g] { return g.Alpha(); };
             owner = &g;
             return RenderTweens::FadeGroup(g, 0.f, 1.f);
         }},
        {"image fill",
         [](GameObject& o, auto& read, auto& rgb, Component*& owner)
         {
             o.AddComponent<RectTransform>();
             auto& i = o.AddComponent<Image>();
             i.SetType(Image::Type::Filled);
             i.SetColor(Start);
             // Here the tweened value is the fill and not an alpha. The fill is never set, so it
             // has to be 1 by default for the shared expectations to hold.
             read = [&i] { return i.FillAmount(); };
             rgb = [&i] { return i.GetColor(); }; // the fill leaves the colour alone
             owner = &i;
             return RenderTweens::FillAmount(i, 0.f, 1.f);
         }},
        {"renderer's own material colour",
         [](GameObject& o, auto& read, auto& rgb, Component*& owner)
         {
             auto& r = o.AddComponent<MeshRenderer>();
             r.SetSharedMaterial(Material::Create(ShaderKind::Lit, Start));
             // The value is read through GetMaterial, the renderer's own material, because that is
             // the one a renderer fade changes; the shared one would go on reading 1.
             read = [&r] { return r.GetMaterial().MainColor().a; };
             rgb = [&r] { return r.GetMaterial().MainColor(); };
             owner = &r;
             return RenderTweens::FadeMaterial(r, "_Color", 0.f, 1.f);
         }},
        {"renderer's own material _Alpha",
         [](GameObject& o, auto& read, auto&, Component*& owner)
         {
             auto& r = o.AddComponent<MeshRenderer>();
             r.SetSharedMaterial(Material::Create(ShaderKind::Lit, Start)); // "_Alpha" unset reads 1
             read = [&r] { return r.GetMaterial().GetFloat("_Alpha"); };
             owner = &r;
             return RenderTweens::FadeMaterial(r, "_Alpha", 0.f, 1.f);
         }},
    };
}
} // namespace

// Every kind of target must pass the same values: after frame 3 of 8 the tween reads 1 - 3/8 =
// 0.625, and after frame 8 it reads 0.
TEST(RenderTweens, EachTargetFadesOverItsDurationKeepingItsColour)
{
    for (const Target& target : Targets())
    {
        // A fresh world for each target keeps the tweens and objects of one case out of the next.
        TweenWorld w;
        GameObject& o = GameObject::Create(target.name);
        std::function<float()> read;
        std::function<Color()> rgb;
        Component* owner = nullptr;
        bool completed = false;
        // The easing has to be linear, as the expected values fall by the same 1/8 in each frame.
        TweenHandle h =
            target.make(o, read, rgb, owner).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        ASSERT_TRUE(h.IsActive()) << target.name;
        // Starting a tween must not move the value before the first tick.
        EXPECT_FLOAT_EQ(read(), 1.f) << target.name;
        for (int frame = 1; frame <= 8; ++frame)
        {
            w.Frames(1);
            EXPECT_NEAR(read(), 1.f - frame / 8.f, 1e-5f) << target.name << " frame " << frame;
            if (rgb)
            {
                const Color c = rgb();
                EXPECT_FLOAT_EQ(c.r, Start.r) << target.name;
                EXPECT_FLOAT_EQ(c.g, Start.g) << target.name;
                EXPECT_FLOAT_EQ(c.b, Start.b) << target.name;
            }
        }
        // Completion belongs to the very frame that reaches the end value, so no further tick is
        // run before this check.
        EXPECT_TRUE(completed) << target.name;
        EXPECT_FALSE(h.IsActive()) << target.name;
    }
}

TEST(RenderTweens, DestroyingTheTargetStopsTheTweenWithoutCompleting)
{
    for (const Target& target : Targets())
    {
        TweenWorld w;
        GameObject& o = GameObject::Create(target.name);
        std::function<float()> read;
        std::function<Color()> rgb;
        Component* owner = nullptr;
        bool completed = false, killed = false;
        TweenHandle h = target.make(o, read, rgb, owner)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { completed = true; })
                            .OnKill([&] { killed = true; });
        // Three frames leave the tween at 0.375 s, well before its end, so it is still running
        // when its component goes.
        w.Frames(3);
        ASSERT_NE(owner, nullptr);
        Destroy(owner); // the component alone: its object lives on
        // Ten frames are 1.25 s, longer than the 0.625 s that remained. A tween that had survived
        // the destruction would have completed by now and set the flag.
        w.Frames(10);
        EXPECT_FALSE(h.IsActive()) << target.name;
        // A tween that loses its target reports through OnKill and not OnComplete, so code waiting
        // for completion doesn't run for a component that is gone.
        EXPECT_TRUE(killed) << target.name;
        EXPECT_FALSE(completed) << target.name;
        EXPECT_EQ(w.tweens.ActiveCount(), 0) << target.name;
    }
}

TEST(RenderTweens, RendererMaterialFadeLeavesTheSharedMaterialAlone)
{
    TweenWorld w;
    auto shared = Material::Create(ShaderKind::Lit, Start);
    shared->SetTransparent(true);
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    RenderTweens::FadeMaterial(a, "_Color", 0.25f, 0.5f);
    // Six frames are 0.75 s, past the 0.5 s duration. The fade has ended at 0.25, so the default
    // easing doesn't matter here.
    w.Frames(6);
    EXPECT_FLOAT_EQ(a.GetMaterial().MainColor().a, 0.25f);
    EXPECT_FLOAT_EQ(shared->MainColor().a, 1.f);
    // The comparison is by pointer: b must still hold the very material it was given, not a copy
    // with equal values.
    EXPECT_EQ(b.SharedMaterial(), shared);
}

TEST(RenderTweens, WhatIsDrawnFollowsTheTween)
{
    TweenWorld w;
    auto backend = std::make_unique<NullRenderBackend>();
    // The reference has to be taken before the move, which leaves the local pointer null. The
    // render system owns the backend from then on, so the reference is good for as long as the
    // world lives.
    NullRenderBackend& drawn = *backend;
    w.world.AddSystem<RenderSystem>(std::move(backend));
    GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& glass = GameObject::Create("Glass");
    glass.GetTransform().SetPosition(Vector3(0.f, 0.f, 5.f));
    auto& r = glass.AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Box());
    auto material = Material::Create(ShaderKind::Lit, Start);
    material->SetTransparent(true);
    r.SetSharedMaterial(material);
    // Two tweens run on one renderer at once and must not cancel each other, as they drive
    // separate properties of the same material.
    RenderTweens::FadeMaterial(r, "_Alpha", 0.f, 1.f).SetEase(Ease::Linear);
    RenderTweens::FadeMaterial(r, "_Color", 0.5f, 1.f).SetEase(Ease::Linear);
    w.Frames(4);
    // One item after four frames means the list holds the latest frame's drawing, not a running
    // total.
    ASSERT_EQ(drawn.Items().size(), 1u);
    // Half a second in, "_Alpha" is halfway from 1 to 0 and the colour's alpha halfway from 1 to
    // 0.5. Drawing must come after the tween step of the same frame; a frame drawn before it would
    // still show 0.625 here.
    EXPECT_FLOAT_EQ(drawn.Items()[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(drawn.Items()[0].color.a, 0.75f);
    EXPECT_FLOAT_EQ(drawn.Items()[0].color.r, Start.r);
}

TEST(RenderTweens, SharedMaterialPropertyKindDecidesWhatIsTweened)
{
    TweenWorld w;
    auto m = Material::Create(ShaderKind::Track, Start);
    m->SetFloat("_PlayerZ", 2.f);
    m->SetColor("_PassedColor", Color{0.1f, 0.2f, 0.3f, 0.5f});
    RenderTweens::FadeMaterial(m, "_Alpha", 0.5f, 1.f).SetEase(Ease::Linear);      // unset float: from 1
    RenderTweens::FadeMaterial(m, "_PlayerZ", 6.f, 1.f).SetEase(Ease::Linear);     // a float already set
    RenderTweens::FadeMaterial(m, "_PassedColor", 1.f, 1.f).SetEase(Ease::Linear); // a colour's alpha
    w.Frames(4);
    // At half time each value is midway between its start and its target: 1 to 0.5 gives 0.75, 2
    // to 6 gives 4, and alpha 0.5 to 1 gives 0.75. The second case shows that a float is not
    // limited to 0..1.
    EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 0.75f);
    EXPECT_FLOAT_EQ(m->GetFloat("_PlayerZ"), 4.f);
    const Color passed = m->GetColor("_PassedColor");
    EXPECT_FLOAT_EQ(passed.a, 0.75f);
    EXPECT_FLOAT_EQ(passed.r, 0.1f);
    EXPECT_FLOAT_EQ(passed.b, 0.3f);
    // Fading must not leave behind a second property of the other kind under the same name.
    EXPECT_FALSE(m->Properties().HasFloat("_PassedColor"));
    EXPECT_FALSE(m->Properties().HasColor("_PlayerZ"));
    EXPECT_FLOAT_EQ(m->MainColor().a, 1.f) << "only the named property moves";
}

TEST(RenderTweens, SharedMaterialIsHeldWeakly)
{
    TweenWorld w;
    auto m = Material::Create(ShaderKind::Lit, Start);
    std::weak_ptr<Material> watch = m;
    TweenHandle h = RenderTweens::FadeMaterial(m, "_Color", 0.f, 1.f);
    w.Frames(2);
    // This drops the only owning pointer the test has, 0.25 s into the fade. If the tween held
    // another, the watch would not expire.
    m.reset();
    EXPECT_TRUE(watch.expired()) << "the tween must not keep a dropped material alive";
    w.Frames(10); // runs out over nothing, without touching freed memory
    EXPECT_FALSE(h.IsActive());
}

TEST(RenderTweens, WithoutATweenSystemNothingIsTweened)
{
    World world;
    auto& group = GameObject::Create("Group").AddComponent<CanvasGroup>();
    // The capture has to exist before the fade is requested, or the message would be missed.
    Log::Capture log;
    TweenHandle h = RenderTweens::FadeGroup(group, 0.f, 1.f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.Contains("TweenSystem"));
    world.Tick();
    // The request is dropped altogether: the group stays at its old value and does not jump to the
    // end value.
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
}
