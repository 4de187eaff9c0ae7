/*
 * Writes a pointer's name, medal, colour, counter and experience into the widgets set in the
 * scene. Each widget is optional and is looked up through its handle at every call, so a pointer
 * with fewer parts works with the same calls. Awake switches the optional parts off, and the name,
 * medal and inside counter are switched on again by their setters, so a value given before Awake
 * would end up hidden.
 */
#include "Assets/scripts/UI/UIArrowhead.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Transform.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"

#include <cstdio>

namespace
{
// A template because the handles hold different component types; it switches the whole object that
// carries the component, not just the component.
template <class T> void SetShown(const Platform::Handle<T>& part, bool shown)
{
    if (T* component = part.Get())
        component->GetGameObject().SetActive(shown);
}
} // namespace

void UIArrowhead::Awake()
{
    const EditorReferences& r = references;
    SetShown(r.InsideCounter, false);
    SetShown(r.InsideCounterBackground, false);
    SetShown(r.InsidePlayerName, false);
    SetShown(r.InsideRank, false);
    SetShown(r.OutsideCounter, false);
    SetShown(r.OutsideCounterBackground, false);
}

void UIArrowhead::Start()
{
    Platform::Image* arrow = references.InsideArrowImage.Get();
    const Platform::Canvas* canvas = GetGameObject().GetComponentInParent<Platform::Canvas>();
    if (!arrow || !canvas)
        return;
    // Canvas units times the scale factor give screen pixels. A canvas 552 units high at factor 2
    // is 1104 pixels, so the scale is 0.5 * 1104 / 2208 = 0.25. It replaces the arrow's scale from
    // the scene.
    const float pixelHeight = canvas->Size().y * canvas->ScaleFactor();
    const float scale = 0.5f * pixelHeight / ReferenceHeight;
    arrow->GetTransform().SetLocalScale(Platform::Vector3(scale));
}

void UIArrowhead::SetPlayerName(const std::string& n)
{
    if (Platform::Text* name = references.InsidePlayerName.Get())
    {
        name->GetGameObject().SetActive(true);
        name->SetText(n);
    }
    // Stored outside the test so that GetPlayerName also answers for a pointer without a name
    // label.
    playerName = n;
}

void UIArrowhead::SetRank(int32_t rank)
{
    const std::vector<std::shared_ptr<Platform::Sprite>>& medals = references.medals;
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With three
    // medals, ranks 0 to 2 pass.
    PLATFORM_CHECK_DATA(rank >= 0 && static_cast<size_t>(rank) < medals.size(),
                        "UIArrowhead: no medal for this rank");
    if (Platform::Image* image = references.InsideRank.Get())
    {
        image->GetGameObject().SetActive(true);
        image->SetSprite(medals[static_cast<size_t>(rank)]);
    }
}

void UIArrowhead::SetColor(const Platform::Color& c)
{
    const EditorReferences& r = references;
    // The casts to the common base give the list a single element type, and a null pointer stays
    // null through them. The counter texts and the medal are not in the list and keep their own
    // colours.
    for (Platform::Graphic* graphic : {static_cast<Platform::Graphic*>(r.InsideArrowImage.Get()),
                                       static_cast<Platform::Graphic*>(r.InsidePlayerName.Get()),
                                       static_cast<Platform::Graphic*>(r.OutsideArrowImage.Get()),
                                       static_cast<Platform::Graphic*>(r.OutsideCounterBackground.Get()),
                                       static_cast<Platform::Graphic*>(r.xpBar.Get())})
        if (graphic)
            graphic->SetColor(c);
}

void UIArrowhead::SetCounter(int32_t count)
{
    ShowCounters(std::to_string(count));
}

void UIArrowhead::SetCounter(float count)
{
    char text[32];
    // 3.14 becomes "3.1". snprintf never writes past the buffer: a longer text is cut to 31
    // characters and still terminated.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(count));
    ShowCounters(text);
}

void UIArrowhead::ShowCounters(const std::string& text)
{
    if (Platform::Text* inside = references.InsideCounter.Get())
    {
        inside->GetGameObject().SetActive(true);
        inside->SetText(text);
    }
    if (Platform::Text* outside = references.OutsideCounter.Get())
        outside->SetText(text);
}

void UIArrowhead::SetXpRatio(float ratio)
{
    if (Platform::Image* bar = references.xpBar.Get())
        bar->SetFillAmount(ratio);
}

void UIArrowhead::LevellUp()
{
    constexpr float Duration = 0.5f;
    if (Platform::Image* flash = references.flash.Get())
    {
        // The previous fade left the alpha at 0, so it goes back to full white before each new
        // one.
        flash->SetColor(Platform::Color{1.f, 1.f, 1.f, 1.f});
        const Platform::Handle<Platform::Image> target(flash);
        Platform::Tween::Fade([target]
                              { return target.Get() ? target.Get()->GetColor() : Platform::Color{}; },
                              [target](const Platform::Color& c)
                              {
                                  if (Platform::Image* image = target.Get())
                                      image->SetColor(c);
                              },
                              0.f, Duration)
            .SetEase(Platform::Ease::Linear)
            .SetLink(*flash);
    }
    if (Platform::RectTransform* parent = references.xpBarParent.Get())
    {
        Platform::Transform& transform = parent->GetTransform();
        // The jump to 1.5 comes before the tween, so a repeated call starts from the same size
        // again. The tween ends at scale 1, whatever the bar's scale was before.
        transform.SetLocalScale(Platform::Vector3(1.5f));
        Platform::Tween::Scale(transform, 1.f, Duration).SetEase(Platform::Ease::Linear);
    }
}
