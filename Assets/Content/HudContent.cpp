#include "Assets/Content/HudContent.h"

#include "Assets/scripts/Racers/OpponentManager.h"

#include "Assets/Content/HudArt.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Content/ShowcaseFreeze.h"
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/scripts/UI/CurrencyView.h"
#include "Assets/scripts/UI/OffScreenIndicator.h"
#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"
#include "Assets/scripts/UI/Screen/OffScreenIndicatorScreen.h"
#include "Assets/scripts/UI/Screen/RunScreen.h"
#include "Assets/scripts/UI/UIArrowhead.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

const Color White{1.f, 1.f, 1.f, 1.f};
const Color Rival{0.90f, 0.26f, 0.26f, 1.f};
const Color Ice{0.55f, 0.86f, 1.f, 1.f};
const Color DeepIce{0.16f, 0.38f, 0.66f, 1.f};
const Color Night{0.08f, 0.10f, 0.20f, 0.9f};

/// Directions of the outside arrow: one every 22.5 degrees.
constexpr int PointerDirections = 16;

// A centred child of `parent`, `size` canvas units, `offset` from the middle.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset = Vector2(0.f))
{
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

Platform::Image& Picture(GameObject& object, std::shared_ptr<Platform::Sprite> sprite, const Color& color)
{
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // The HUD never takes a touch meant for the race.
    image.SetRaycastTarget(false);
    return image;
}

// A disc with a white ring.
void Badge(GameObject& object, const Color& color, float ring)
{
    Picture(object, HudArt::Disc(), White);
    const Vector2 size = object.GetComponent<RectTransform>()->SizeDelta();
    Picture(Box(object, "Fill", size - Vector2(2.f * ring)), HudArt::Disc(), color);
}

// The bot's face, or while it is frozen a clock of ice emptying behind a snowflake, with the
// seconds left in a corner badge.
OpponentStateIconBehaviour& BuildStateIcon(GameObject& pointer)
{
    constexpr float Size = 108.f;
    GameObject& root = Box(pointer, "OpponentStateIcon", Vector2(Size));
    auto& icon = root.AddComponent<OpponentStateIconBehaviour>();

    GameObject& normal = Box(root, "Default", Vector2(Size));
    Badge(normal, Rival, 6.f);
    Picture(Box(normal, "Face", Vector2(Size * 0.72f)), HudArt::BotFace(), White);
    icon.m_defaultIcon = Platform::Handle<GameObject>(&normal);

    GameObject& frozen = Box(root, "Freeze", Vector2(Size));
    icon.m_freezeIcon = Platform::Handle<GameObject>(&frozen);
    Badge(frozen, DeepIce, 6.f);
    Platform::Image& clock = Picture(Box(frozen, "Countdown", Vector2(Size - 12.f)), HudArt::Disc(), Ice);
    clock.SetType(Platform::Image::Type::Filled);
    clock.SetFillMethod(Platform::Image::FillMethod::Radial360);
    clock.SetFillOrigin(2); // from the top, like a clock's hand
    icon.m_imageCountdown = Platform::Handle<Platform::Image>(&clock);
    Picture(Box(frozen, "Snowflake", Vector2(Size * 0.8f)), HudArt::Snowflake(), White);
    GameObject& seconds = Box(frozen, "Seconds", Vector2(54.f), Vector2(Size * 0.42f, -Size * 0.42f));
    Badge(seconds, Night, 4.f);
    GameObject& number = Box(seconds, "Number", Vector2(46.f));
    auto& text = number.AddComponent<Platform::Text>();
    text.SetText("5");
    text.SetBestFit(true, 20.f, 40.f);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetWrap(false);
    text.SetColor(White);
    text.SetRaycastTarget(false);
    icon.m_countdownText = Platform::Handle<Platform::Text>(&text);
    frozen.SetActive(false);
    return icon;
}

// The pointer at the bot: a red pin at the screen edge turned towards it (one of `directions`,
// the first pointing right, counter-clockwise), or a red arrowhead over its head; the state icon
// in the middle of both.
UIArrowhead& BuildPointer(GameObject& area, const std::vector<std::shared_ptr<Platform::Sprite>>& directions)
{
    constexpr float Size = 210.f;
    GameObject& pointer = Box(area, "OpponentPointer", Vector2(Size));
    auto& arrowhead = pointer.AddComponent<UIArrowhead>();
    UIArrowhead::EditorReferences& parts = arrowhead.references;

    GameObject& outside = Box(pointer, "Outside", Vector2(Size));
    parts.OutsideScreenObject = Platform::Handle<GameObject>(&outside);
    parts.OutsideArrowImage = Platform::Handle<Platform::Image>(
        &Picture(Box(outside, "Arrow", Vector2(Size)), directions[directions.size() * 3 / 4], Rival));

    // Drawn at twice its size: the arrowhead halves it (more on taller screens).
    GameObject& inside = Box(pointer, "Inside", Vector2(Size));
    parts.InsideScreenObject = Platform::Handle<GameObject>(&inside);
    parts.InsideArrowImage = Platform::Handle<Platform::Image>(
        &Picture(Box(inside, "Arrow", Vector2(230.f), Vector2(0.f, -100.f)), HudArt::DownArrow(), Rival));
    inside.SetActive(false);

    BuildStateIcon(pointer);
    return arrowhead;
}

// The run screen's slot spans the screen and holds the pointer, inside the container screen
// that shows during the race.
void BuildOffScreenIndicator(GameObject& slot)
{
    slot.GetComponent<RectTransform>()->Stretch();
    slot.AddComponent<Platform::CanvasGroup>();
    slot.AddComponent<OffScreenIndicatorScreen>().m_mainState = GameState::GameMode;
    auto& indicator = slot.AddComponent<OffScreenIndicator>();
    indicator.m_directionSprites = HudArt::PointerPins(PointerDirections);
    indicator.m_arrowhead = Platform::Handle<UIArrowhead>(&BuildPointer(slot, indicator.m_directionSprites));
    indicator.m_insideOffset = Vector2(0.f, 150.f);
}

// For the sandbox: the pointer's inside look, its outside look turned down-left, and a frozen one
// counting down.
GameObject& PointerSamples()
{
    GameObject& root = GameObject::Create("HudPointers");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    const std::vector<std::shared_ptr<Platform::Sprite>> directions = HudArt::PointerPins(PointerDirections);
    const float spacing = 320.f;
    for (int i = 0; i < 3; ++i)
    {
        UIArrowhead& pointer = BuildPointer(root, directions);
        pointer.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition(
            Vector2(spacing * static_cast<float>(i - 1), 500.f));
        const UIArrowhead::EditorReferences& parts = pointer.references;
        if (i == 0)
        {
            parts.InsideScreenObject.Get()->SetActive(true);
            parts.OutsideScreenObject.Get()->SetActive(false);
        }
        else
            parts.OutsideArrowImage.Get()->SetSprite(directions[directions.size() * 5 / 8]);
        if (i == 2)
            pointer.GetGameObject().AddComponent<ShowcaseFreeze>();
    }
    return root;
}

// The coin counter's panel, on the menu and on the end screens.
void BuildCurrencyView(GameObject& panel)
{
    panel.AddComponent<Platform::CanvasGroup>();
    panel.AddComponent<CurrencyView>().m_showInView = {GameState::GameInit, GameState::OffGame};
}
} // namespace

void GameContent::BuildHud(GameObject& canvas)
{
    const RunScreen* run = canvas.GetComponentInChildren<RunScreen>(true);
    PLATFORM_ASSERT(run && run->m_offScreenOpponentIndicator.Get());
    BuildOffScreenIndicator(*run->m_offScreenOpponentIndicator.Get());

    // The coin counter, not the shop's counters of whole labels.
    const Quenlo::Meta::Collectibles::CollectibleCounter* counter = nullptr;
    for (const auto* each :
         canvas.GetComponentsInChildren<Quenlo::Meta::Collectibles::CollectibleCounter>(true))
        if (each->CollectibleObserved() == CoinsId)
        {
            counter = each;
            break;
        }
    PLATFORM_ASSERT(counter && counter->GetTransform().Parent());
    BuildCurrencyView(counter->GetTransform().Parent()->GetGameObject());

    // The bot's state icon rides on its pointer; the freeze counts down on it.
    if (OpponentManager* opponents = OpponentManager::Instance())
        opponents->m_stateIcon = Platform::Handle<OpponentStateIconBehaviour>(
            canvas.GetComponentInChildren<OpponentStateIconBehaviour>(true));
}

void GameContent::RegisterHudTemplates()
{
    Platform::Templates::Register("HudPointers", []() -> GameObject& { return PointerSamples(); });
}
