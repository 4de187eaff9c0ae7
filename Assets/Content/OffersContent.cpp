/*
 * Turns a UI slot supplied by the caller into a working video offer button. Build adds the parts
 * the offers share (background, button, pulse animator, icon pair, caption, visual feedback) and
 * then the offer's own component, wiring handles between them and leaving the feedback at
 * Show(false). The public functions choose the colour, caption and component type, then connect
 * what is particular to their offer. CoinOffer and Revive switch the feedback to Show(true)
 * afterwards. A slot needs its final size beforehand, because the layout is computed from its
 * height once, during the build.
 */
#include "Assets/Content/OffersContent.h"

#include "Assets/Content/GameContent.h"
#include "Assets/Content/OfferIcons.h"
#include "Assets/Content/UiKit.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentRVShop.h"
#include "Assets/Quenlo/Shop/UI/ButtonRVShop.h"
#include "Assets/QuenloPackages/Tech/UI/RVIcon.h"
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GeneralEvent.h"
#include "Assets/scripts/UI/BTN_NoThanks.h"
#include "Assets/scripts/UI/RVBTN_Revive.h"
#include "Assets/scripts/UI/RvButonSkip.h"
#include "Assets/scripts/UI/RvButtonAttackOpponent.h"
#include "Assets/scripts/UI/RvButtonMultiplier.h"
#include "Assets/scripts/UI/RvButtonStartBoost.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiAnimation.h"

#include <memory>
#include <string>

namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using QuenloPackages::Tech::UI::RVVisualFeedback;
using UiKit::White;

const Color Violet{0.52f, 0.30f, 0.90f, 1.f};
const Color Teal{0.10f, 0.66f, 0.70f, 1.f};
const Color Pink{0.93f, 0.30f, 0.55f, 1.f};
const Color Amber{0.98f, 0.62f, 0.12f, 1.f};
const Color OfferGreen{0.22f, 0.70f, 0.36f, 1.f};

std::shared_ptr<Platform::Sprite> Rounded()
{
    return UiKit::RoundedPanel("OfferPanel", 96, 36);
}

// "Pulse" grows the button a little and back while a video is ready; "Idle" holds it still.
std::shared_ptr<const Platform::AnimatorController> PulseController()
{
    // The weak pointer lets offers share one controller without keeping it alive: while somebody
    // still owns it the same one is returned, and once the last owner is gone the next call builds
    // a new one.
    static std::weak_ptr<const Platform::AnimatorController> cached;
    if (auto controller = cached.lock())
        return controller;
    auto controller = std::make_shared<Platform::AnimatorController>();
    Platform::AnimatorLayer& layer = controller->AddLayer("Offer");
    // The states take their names from RVVisualFeedback's constants, so the names here and those
    // the feedback component knows cannot drift apart.
    layer.AddState(RVVisualFeedback::IdleState, 1.f);
    layer.AddState(RVVisualFeedback::PulseState, Platform::UiAnimation::Pulse("Pulse", "", 1.06f, 1.1f),
                   true);
    cached = controller;
    return controller;
}

// Anchors the picture to the middle of the parent's left edge, so position.x counts from that edge
// however wide the slot is. It takes no raycasts, which leaves taps to the button's background.
Platform::Image& Picture(GameObject& parent, const char* name, std::shared_ptr<Platform::Sprite> sprite,
                         Vector2 position, float size)
{
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2(0.f, 0.5f), Vector2(0.f, 0.5f));
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(Vector2(size));
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(White);
    image.SetRaycastTarget(false);
    return image;
}

// The label fills its parent except for the insets, with iconSpace kept free on the left. Best fit
// picks a size from 28 to 72 and wrapping is off, so a longer caption shrinks on its single line
// instead of breaking.
Platform::Text& Words(GameObject& parent, const std::string& text, float iconSpace)
{
    GameObject& object = GameObject::Create("Caption", &parent.GetTransform());
    object.AddComponent<RectTransform>().Stretch(Platform::UiInsets{iconSpace, 24.f, 8.f, 8.f});
    auto& label = object.AddComponent<Platform::Text>();
    label.SetText(text);
    label.SetFontSize(72.f);
    label.SetBestFit(true, 28.f, 72.f);
    label.SetAlignment(Platform::TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetColor(White);
    label.SetRaycastTarget(false);
    return label;
}

// The parts every offer has, in the order their components find each other at creation.
template <class Offer> Offer& Build(GameObject& slot, const Color& color, const std::string& caption)
{
    // A slot without a RectTransform is laid out as if 110 high. That height gives an icon of
    // 68.2, placed 66 from the left edge, and a caption starting at 121, clear of the icon.
    RectTransform* rect = slot.GetComponent<RectTransform>();
    const float height = rect ? rect->SizeDelta().y : 110.f;
    auto& group = slot.AddComponent<Platform::CanvasGroup>();
    auto& background = slot.AddComponent<Platform::Image>();
    background.SetSprite(Rounded());
    background.SetType(Platform::Image::Type::Sliced);
    background.SetColor(color);
    background.SetRaycastTarget(true);
    auto& button = slot.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&background);
    slot.AddComponent<Platform::Animator>(PulseController());

    GameObject& iconObject = GameObject::Create("RVIcon", &slot.GetTransform());
    iconObject.AddComponent<RectTransform>().Stretch();
    auto& icon = iconObject.AddComponent<QuenloPackages::Tech::UI::RVIcon>();
    const float iconSize = height * 0.62f;
    const Vector2 iconAt(height * 0.6f, 0.f);
    icon.m_RVIconImg = Platform::Handle<Platform::Image>(
        &Picture(iconObject, "Video", OfferIcons::Video(), iconAt, iconSize));
    icon.m_LoadingImg = Platform::Handle<Platform::Image>(
        &Picture(iconObject, "Loading", OfferIcons::Loading(), iconAt, iconSize));
    Words(slot, caption, height * 1.1f);

    // The feedback gets its canvas group before Show is called below, and it is already on the
    // slot when the offer component is added.
    auto& feedback = slot.AddComponent<RVVisualFeedback>();
    feedback.m_CanvasGroup = Platform::Handle<Platform::CanvasGroup>(&group);
    Offer& offer = slot.AddComponent<Offer>();
    offer.button = Platform::Handle<Platform::Button>(&button);
    feedback.Show(false);
    return offer;
}

// A shop offer, always in sight: its caption is an amount of coins, with room on its right for the
// coin the shop draws there.
template <class Offer>
Offer& CoinOffer(GameObject& slot, const Color& color, Platform::Handle<Platform::Text> Offer::*caption)
{
    // Build leaves the caption empty, and the member pointer tells which handle of this Offer type
    // receives the label. The label is looked up as a Text below the slot, so the slot should not
    // bring a Text of its own. Unlike Build, this function has no fallback height: the slot must
    // have a RectTransform.
    Offer& offer = Build<Offer>(slot, color, "");
    Platform::Text* words = slot.GetComponentInChildren<Platform::Text>();
    const float height = slot.GetComponent<RectTransform>()->SizeDelta().y;
    words->GetGameObject().GetComponent<RectTransform>()->Stretch(
        Platform::UiInsets{height * 1.1f, OffersContent::CoinRoom, 8.f, 8.f});
    offer.*caption = Platform::Handle<Platform::Text>(words);
    offer.GetGameObject().template GetComponent<RVVisualFeedback>()->Show(true);
    return offer;
}
} // namespace

namespace OffersContent
{
RvButtonStartBoost& StartBoost(GameObject& slot)
{
    auto& offer = Build<RvButtonStartBoost>(slot, Violet, "Fever start");
    // The event is fetched by its registry key and created if absent, so this offer and other
    // users of the key share one event whichever of them comes first.
    offer.m_viewRVEvent = Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventStartBoostVideo);
    return offer;
}

RvButtonAttackOpponent& AttackOpponent(GameObject& slot)
{
    auto& offer = Build<RvButtonAttackOpponent>(slot, Teal, "Freeze");
    // Shared through the registry in the same way; this event carries no arguments.
    offer.m_eventShowRvOpportunity =
        Platform::AssetRegistry::GetOrCreate<GeneralEvent<>>(GameContent::EventShowFreezeOpportunity);
    return offer;
}

RvButtonMultiplier& Multiplier(GameObject& slot)
{
    auto& offer = Build<RvButtonMultiplier>(slot, Pink, "X10");
    // "X10" is only the starting text: the handle gives the offer access to the label so that it
    // can be changed later.
    offer.m_MultiplierText = Platform::Handle<Platform::Text>(slot.GetComponentInChildren<Platform::Text>());
    return offer;
}

RvButonSkip& Skip(GameObject& slot)
{
    return Build<RvButonSkip>(slot, Amber, "Skip level");
}

Quenlo::Meta::Shop::UI::ButtonPaymentRVShop& ShopPayment(GameObject& slot)
{
    return CoinOffer(slot, Violet, &Quenlo::Meta::Shop::UI::ButtonPaymentRVShop::cost);
}

Quenlo::Meta::Shop::UI::ButtonRVShop& ShopCoins(GameObject& slot)
{
    return CoinOffer(slot, OfferGreen, &Quenlo::Meta::Shop::UI::ButtonRVShop::amount);
}
RVBTN_Revive& Revive(GameObject& slot)
{
    auto& offer = Build<RVBTN_Revive>(slot, OfferGreen, "Revive");
    // Overrides the Show(false) at the end of Build, so this offer starts out shown.
    slot.GetComponent<RVVisualFeedback>()->Show(true);
    return offer;
}

BTN_NoThanks& NoThanks(GameObject& slot)
{
    // There is no background image here, so the words themselves are the button's graphic. Words
    // turns raycasts off, and they must be turned on again or the button would have nothing to
    // catch a tap. Ink replaces the white meant for coloured panels.
    auto& label = Words(slot, "No thanks", 0.f);
    label.SetColor(UiKit::Ink);
    label.SetRaycastTarget(true);
    auto& button = slot.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&label);
    BTN_NoThanks& refusal = slot.AddComponent<BTN_NoThanks>();
    refusal.button = Platform::Handle<Platform::Button>(&button);
    return refusal;
}

void Register()
{
    // No screen holds the revive offer and its refusal yet: the sandbox shows them as a pair.
    Platform::Templates::Register(
        ReviveSandbox,
        []() -> GameObject&
        {
            // Runs each time the template is instantiated. Both slots are placed before they are
            // filled: Revive reads the slot's height at once, and 150 gives an icon of 93 and a
            // caption starting at 165. Placed later, the slot would keep a layout computed from
            // another height.
            GameObject& root = GameObject::Create(ReviveSandbox);
            root.AddComponent<RectTransform>();
            root.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
            GameObject& offer = UiKit::Child(root, "Revive");
            UiKit::Place(offer, Vector2(0.5f), Vector2(0.f, 60.f), Vector2(600.f, 150.f));
            Revive(offer);
            GameObject& refusal = UiKit::Child(root, "NoThanks");
            UiKit::Place(refusal, Vector2(0.5f), Vector2(0.f, -110.f), Vector2(400.f, 90.f));
            NoThanks(refusal);
            return root;
        });
}
} // namespace OffersContent
