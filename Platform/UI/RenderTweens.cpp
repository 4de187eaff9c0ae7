/*
 * Builds tweens that animate opacity and fill on materials, sprites, graphics, canvas groups and
 * images. Each public function hands a getter, a setter, a target and a duration to Tween::Float
 * or Tween::Fade. The getters and setters hold no owning pointer: they look their target up again
 * at each call and do nothing, or return a default value, once it is gone. Tweens on components
 * are also linked to them.
 */
#include "Platform/UI/RenderTweens.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"

#include <string>

namespace Platform
{
namespace
{
// "_Alpha" counts as a float even when the material's own properties hold no such entry; any other
// name without a float entry is faded as a colour.
bool IsFloatProperty(const Material& material, std::string_view property)
{
    return property == "_Alpha" || material.Properties().HasFloat(property);
}

// Getter and setter over whatever material `resolve` yields at each step (none: nothing happens).
template <class Resolve>
TweenHandle MaterialTween(Resolve resolve, bool asFloat, std::string property, float to, float duration)
{
    // The kind is settled once, when the tween is made. The property name is captured as a string
    // of its own, because the callbacks outlive the caller's string_view.
    if (asFloat)
        return Tween::Float(
            [resolve, property]
            {
                Material* m = resolve();
                return m ? m->GetFloat(property) : 0.f;
            },
            [resolve, property](float v)
            {
                if (Material* m = resolve())
                    m->SetFloat(property, v);
            },
            to, duration);
    return Tween::Fade(
        [resolve, property]
        {
            // Looked up afresh in getter and setter alike, so neither relies on a pointer kept
            // from an earlier step.
            Material* m = resolve();
            return m ? m->GetColor(property) : Color{};
        },
        [resolve, property](const Color& c)
        {
            if (Material* m = resolve())
                m->SetColor(property, c);
        },
        to, duration);
}

// Reads and writes a member of a component through a handle, so a destroyed one is never touched
// (the link stops the tween at its next step; this covers calls in between).
template <class T, class Value, class Get, class Set>
TweenHandle ComponentFloat(T& component, Get get, Set set, float to, float duration)
{
    // Both callbacks copy the handle; capturing the `component` reference itself would leave them
    // dangling after its destruction.
    Handle<T> h(&component);
    return Tween::Float(
               [h, get]
               {
                   T* c = h.Get();
                   return c ? get(*c) : Value{};
               },
               [h, set](float v)
               {
                   if (T* c = h.Get())
                       set(*c, v);
               },
               to, duration)
        .SetLink(component);
}

template <class T> TweenHandle ComponentFade(T& component, float to, float duration)
{
    // Works for any component with GetColor and SetColor. On a Graphic this changes its own colour
    // and not its tint, so a selectable's state still multiplies on top of the fade.
    Handle<T> h(&component);
    return Tween::Fade(
               [h]
               {
                   T* c = h.Get();
                   return c ? c->GetColor() : Color{};
               },
               [h](const Color& v)
               {
                   if (T* c = h.Get())
                       c->SetColor(v);
               },
               to, duration)
        .SetLink(component);
}
} // namespace

TweenHandle RenderTweens::FadeMaterial(const std::shared_ptr<Material>& material, std::string_view property,
                                       float to, float duration)
{
    // The pointer must be set, since the material is read below to pick the kind of property.
    PLATFORM_ASSERT(material, TweenHandle{});
    // A weak pointer, so that a running fade doesn't prolong the material's life. Once the last
    // owner lets go, `resolve` yields null and the remaining steps change nothing.
    std::weak_ptr<Material> weak = material;
    // Main thread only: while the lock's pointer is used, the other owner keeps the material alive.
    auto resolve = [weak]() -> Material* { return weak.lock().get(); };
    return MaterialTween(resolve, IsFloatProperty(*material, property), std::string(property), to, duration);
}

TweenHandle RenderTweens::FadeMaterial(Renderer& renderer, std::string_view property, float to,
                                       float duration)
{
    Handle<Renderer> h(&renderer);
    // Resolved at every step: the renderer's instance changes if its shared material is replaced.
    auto resolve = [h]() -> Material*
    {
        Renderer* r = h.Get();
        return r ? &r->GetMaterial() : nullptr;
    };
    // The float or colour choice comes from the material in use now; one swapped in during the
    // fade is driven the same way, under the same property name.
    return MaterialTween(resolve, IsFloatProperty(renderer.GetMaterial(), property), std::string(property),
                         to, duration)
        .SetLink(renderer);
}

TweenHandle RenderTweens::FadeSprite(SpriteRenderer& sprite, float to, float duration)
{
    // The whole colour is read and written back at each step, so a colour set elsewhere during the
    // fade competes with it.
    return ComponentFade(sprite, to, duration);
}

TweenHandle RenderTweens::FadeGraphic(Graphic& graphic, float to, float duration)
{
    return ComponentFade(graphic, to, duration);
}

TweenHandle RenderTweens::FadeGroup(CanvasGroup& group, float to, float duration)
{
    // The types are spelled out because Value appears in no parameter and can't be deduced; it is
    // what the getter returns once the group is gone.
    return ComponentFloat<CanvasGroup, float>(
        group, [](const CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); },
        to, duration);
}

TweenHandle RenderTweens::FillAmount(Image& image, float to, float duration)
{
    // Values pass through SetFillAmount, which holds them within 0..1: a target of 1.5 shows a
    // full image as soon as the tween passes 1.
    return ComponentFloat<Image, float>(
        image, [](const Image& i) { return i.FillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); },
        to, duration);
}
} // namespace Platform
