#include "Assets/Content/ProgressUnitTemplate.h"

#include "Assets/Content/UiKit.h"
#include "Assets/scripts/UI/ProgressUnit.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UiAnimation.h"

#include <memory>

namespace ProgressUnitTemplate
{
namespace
{
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::UiAnimation;

constexpr const char* Pill = "Pill";
const Color Todo{0.80f, 0.82f, 0.88f, 1.f};
const Color Active{1.f, 0.76f, 0.12f, 1.f};
const Color ActiveBright{1.f, 0.90f, 0.45f, 1.f};
const Color Done{0.22f, 0.72f, 0.34f, 1.f};
constexpr float PulsePeriod = 0.9f;
constexpr float PulsePeak = 1.25f;

std::shared_ptr<AnimationClip> Steady(const char* name, const Color& color)
{
    auto clip = std::make_shared<AnimationClip>(name);
    // Start and end colour are the same and the length is zero, so the clip is one fixed colour.
    UiAnimation::AddGraphicColor(*clip, Pill, color, color, 0.f);
    return clip;
}

// Swells and brightens, then settles, over one period; its state loops. The scale of the other
// looks is the pill's own.
std::shared_ptr<AnimationClip> Pulsing()
{
    auto clip = UiAnimation::Pulse("Active_Lerp", Pill, PulsePeak, PulsePeriod);
    const float half = PulsePeriod * 0.5f;
    const float from[3] = {Active.r, Active.g, Active.b};
    const float to[3] = {ActiveBright.r, ActiveBright.g, ActiveBright.b};
    const UiAnimation::ColorPart parts[3] = {UiAnimation::ColorPart::R, UiAnimation::ColorPart::G,
                                             UiAnimation::ColorPart::B};
    // One curve per channel, peaking at 0.45 s with the swell: green goes 0.76, 0.90, 0.76 and
    // blue 0.12, 0.45, 0.12, while red stays at 1. Alpha gets no curve.
    for (int i = 0; i < 3; ++i)
        UiAnimation::AddGraphicColor(*clip, Pill, parts[i],
                                     AnimationCurve({{0.f, from[i]}, {half, to[i]}, {PulsePeriod, from[i]}}));
    return clip;
}

std::shared_ptr<const Platform::AnimatorController> Controller()
{
    // A weak pointer shares the controller without keeping it alive: once the last owner lets go,
    // the next call builds a new one.
    static std::weak_ptr<const Platform::AnimatorController> cached;
    if (auto controller = cached.lock())
        return controller;
    auto controller = std::make_shared<Platform::AnimatorController>();
    Platform::AnimatorLayer& layer = controller->AddLayer("Marker");
    layer.AddState("Todo", Steady("Todo", Todo));
    layer.AddState("Active_Lerp", Pulsing(), true);
    layer.AddState("Done", Steady("Done", Done));
    layer.SetDefaultState("Todo");
    cached = controller;
    return controller;
}

std::shared_ptr<Platform::Sprite> PillSprite()
{
    return UiKit::RoundedPanel("ProgressPill", 64, 24);
}

Platform::GameObject& Build()
{
    using Platform::GameObject;
    GameObject& root = GameObject::Create(Name);
    root.AddComponent<Platform::RectTransform>();
    // The clips find this child by the name Pill, relative to the root that holds the animator, so
    // renaming or nesting it cuts the link.
    GameObject& pill = GameObject::Create(Pill, &root.GetTransform());
    pill.AddComponent<Platform::RectTransform>().Stretch();
    auto& image = pill.AddComponent<Platform::Image>();
    image.SetSprite(PillSprite());
    image.SetType(Platform::Image::Type::Sliced);
    image.SetBorderScale(0.5f);
    // Same colour as the default state, so the pill looks right before the animator first runs.
    image.SetColor(Todo);
    image.SetRaycastTarget(false);
    root.AddComponent<Platform::Animator>(Controller());
    root.AddComponent<ProgressUnit>();
    return root;
}
} // namespace

void Register()
{
    Platform::Templates::Register(Name, &Build);
}
} // namespace ProgressUnitTemplate
