/*
 * Adds UI channels to animation clips. Each custom channel pairs a writer, which applies the
 * curve's value to a component of the target, with a reader that returns the current value. The
 * component is looked up on each call, so a target without it is left alone by the writer and read
 * as a default. Fade and Pulse build whole clips on the same helpers.
 */
#include "Platform/UI/UiAnimation.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"

namespace Platform
{
namespace
{
// Indexed by ColorPart, so the order has to match the enum's: R, G, B, A.
const char* const PartNames[4] = {"color.r", "color.g", "color.b", "color.a"};

float& PartOf(Color& c, UiAnimation::ColorPart part)
{
    switch (part)
    {
    case UiAnimation::ColorPart::R:
        return c.r;
    case UiAnimation::ColorPart::G:
        return c.g;
    case UiAnimation::ColorPart::B:
        return c.b;
    case UiAnimation::ColorPart::A:
        break;
    }
    return c.a;
}
} // namespace

void UiAnimation::AddGraphicColor(AnimationClip& clip, const std::string& path, ColorPart part,
                                  AnimationCurve curve)
{
    clip.AddCustom(
        path, PartNames[static_cast<int>(part)], std::move(curve),
        [part](Transform& target, float value)
        {
            if (Graphic* g = target.GetGameObject().GetComponent<Graphic>())
            {
                // The whole colour is read back and one part replaced, so four channels on one
                // graphic keep each other's parts.
                Color c = g->GetColor();
                PartOf(c, part) = value;
                g->SetColor(c);
            }
        },
        [part](const Transform& target)
        {
            const Graphic* g = target.GetGameObject().GetComponent<Graphic>();
            Color c = g ? g->GetColor() : Color{};
            return PartOf(c, part);
        });
}

void UiAnimation::AddGraphicColor(AnimationClip& clip, const std::string& path, const Color& from,
                                  const Color& to, float duration)
{
    const float a[4] = {from.r, from.g, from.b, from.a};
    const float b[4] = {to.r, to.g, to.b, to.a};
    // i serves both as the index into the two arrays and as the ColorPart value, which counts from
    // 0 in the same order.
    for (int i = 0; i < 4; ++i)
        AddGraphicColor(clip, path, static_cast<ColorPart>(i),
                        AnimationCurve::Linear(0.f, a[i], duration, b[i]));
}

void UiAnimation::AddGroupAlpha(AnimationClip& clip, const std::string& path, AnimationCurve curve)
{
    clip.AddCustom(
        path, "group.alpha", std::move(curve),
        [](Transform& target, float value)
        {
            if (CanvasGroup* g = target.GetGameObject().GetComponent<CanvasGroup>())
                g->SetAlpha(value);
        },
        [](const Transform& target)
        {
            const CanvasGroup* g = target.GetGameObject().GetComponent<CanvasGroup>();
            return g ? g->Alpha() : 1.f;
        });
}

void UiAnimation::AddScale(AnimationClip& clip, const std::string& path, const AnimationCurve& curve)
{
    clip.Add(path, AnimatedProperty::LocalScaleX, curve);
    clip.Add(path, AnimatedProperty::LocalScaleY, curve);
}

std::shared_ptr<AnimationClip> UiAnimation::Fade(std::string name, float from, float to, float duration)
{
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    // A negative duration becomes 0, so the end key is not placed before the start key.
    AddGroupAlpha(*clip, "", AnimationCurve::Linear(0.f, from, std::max(duration, 0.f), to));
    return clip;
}

std::shared_ptr<AnimationClip> UiAnimation::Pulse(std::string name, const std::string& path, float peak,
                                                  float period)
{
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    // The floor keeps the three key times apart: a period of 0.8 gives keys at 0, 0.4 and 0.8, a
    // period of 0 gives 0, 0.0005 and 0.001.
    const float t = std::max(period, 1e-3f);
    AddScale(*clip, path, AnimationCurve({{0.f, 1.f}, {t * 0.5f, peak}, {t, 1.f}}));
    return clip;
}
} // namespace Platform
