/*
 * Builds the canvas of the game's screens in code, with one function per screen or widget. Such a
 * function makes its screen with NewScreen, lays out panels, labels and buttons with the small
 * helpers, and hands the live parts to the screen component as handles. Those handles and the
 * click callbacks link the layout to the screens' logic. The rewarded offers are built by
 * OffersContent into slots made here. BuildScreens runs the whole sequence, in which the coin
 * counter has to exist before the reward screen that receives it.
 */
#include "Assets/Content/ScreensContent.h"

#include "Assets/Content/BackgroundProgressWidget.h"
#include "Assets/Content/CoinsContent.h"
#include "Assets/Content/HudContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Content/OffersContent.h"
#include "Assets/Content/SettingsContent.h"
#include "Assets/Content/ShopContent.h"
#include "Assets/Content/SkinProgressContent.h"
#include "Assets/Content/UiKit.h"
#include "Assets/scripts/UI/Screen/LoseScreen.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Assets/scripts/UI/Screen/RunScreen.h"
#include "Assets/scripts/UI/Screen/WinScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/VerticalLayoutGroup.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::TextAnchor;
using Platform::Vector2;
using UiKit::Blue;
using UiKit::Child;
using UiKit::Ink;
using UiKit::Orange;
using UiKit::Place;
using UiKit::Shade;
using UiKit::White;

constexpr int SortingOrder = 10;
const Color Card{1.f, 1.f, 1.f, 1.f};
const Color Green{0.22f, 0.72f, 0.34f, 1.f};
const Color Red{0.90f, 0.26f, 0.26f, 1.f};
const Color Gold{1.f, 0.80f, 0.16f, 1.f};

// The rounded picture is tinted per panel, and slicing keeps its corners in shape while the middle
// stretches. cornerScale multiplies the 40-unit corner: a scale that brings it to half the side
// turns a square into a disc, as 0.8 does for a side of 64. Raycasts are off so that a decorative
// panel lets taps through to what lies under it.
Platform::Image& Panel(GameObject& object, const Color& color, float cornerScale = 1.f)
{
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(UiKit::RoundedPanel("RoundedPanel", 128, 40));
    image.SetType(Platform::Image::Type::Sliced);
    image.SetBorderScale(cornerScale);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// A label filling `parent`, shrunk to fit between the two sizes.
Platform::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float maxSize,
                      const Color& color, float minSize = 24.f)
{
    GameObject& object = Child(parent, name);
    object.AddComponent<RectTransform>().Stretch(Platform::UiInsets{16.f, 16.f, 8.f, 8.f});
    auto& label = object.AddComponent<Platform::Text>();
    label.SetText(text);
    label.SetFontSize(maxSize);
    // With wrapping off, a long text shrinks on one line instead of breaking. minSize has to stay
    // at or below maxSize.
    label.SetBestFit(true, minSize, maxSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetColor(color);
    // Taps on the words reach the graphic behind them, so a caption doesn't block its button.
    label.SetRaycastTarget(false);
    return label;
}

Platform::Button& ButtonOn(GameObject& object, const Color& color, const std::string& caption)
{
    Platform::Image& image = Panel(object, color);
    // Panel switched raycasts off; without this the button would get no taps, as its caption takes
    // none either.
    image.SetRaycastTarget(true);
    auto& button = object.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&image);
    Label(object, "Caption", caption, 90.f, White);
    return button;
}

// A screen: a full-canvas panel with its canvas group, hidden until its state comes.
template <class Screen> Screen& NewScreen(GameObject& canvas, const std::string& name, GameState mainState)
{
    GameObject& object = Child(canvas, name);
    object.AddComponent<RectTransform>().Stretch();
    object.AddComponent<Platform::CanvasGroup>();
    Screen& screen = object.AddComponent<Screen>();
    // The state alone doesn't name one screen: the run and win screens share GameMode, the lose
    // and reward screens OffGame.
    screen.m_mainState = mainState;
    return screen;
}

// An empty place kept in the layout for a control that comes later.
GameObject& Slot(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& slot = Child(parent, name);
    Place(slot, anchor, position, size);
    return slot;
}

// A title card: a shaded rounded band with a big word.
Platform::Text& Banner(GameObject& parent, const std::string& name, const std::string& text, float y,
                       const Color& color)
{
    GameObject& band = Child(parent, name);
    // y runs from the top edge to the band's middle, so -420 puts the 200-high band between 320
    // and 520 below the edge.
    Place(band, Vector2(0.5f, 1.f), Vector2(0.f, y), Vector2(820.f, 200.f));
    Panel(band, color);
    return Label(band, "Text", text, 130.f, White);
}

void BuildMenu(GameObject& canvas)
{
    auto& menu = NewScreen<MenuScreen>(canvas, "MenuScreen", GameState::GameInit);
    GameObject& root = menu.GetGameObject();

    // The tap area covers the whole screen, under everything else; the buttons live and die with
    // their screen.
    GameObject& tapArea = Child(root, "TapArea");
    tapArea.AddComponent<RectTransform>().Stretch();
    auto& catcher = tapArea.AddComponent<Platform::Image>();
    // Fully transparent, yet it still gives the button a surface to be tapped.
    catcher.SetColor(Color{1.f, 1.f, 1.f, 0.f});
    auto& tap = tapArea.AddComponent<Platform::Button>();
    tap.pressedColor = tap.normalColor;
    tap.onClick.Add(&menu, &MenuScreen::TapToStart);

    GameObject& levelPanel = Child(root, "LevelPanel");
    Place(levelPanel, Vector2(0.5f, 1.f), Vector2(0.f, -230.f), Vector2(560.f, 160.f));
    Panel(levelPanel, Shade);
    menu.m_CurrentLevelTxt =
        Platform::Handle<Platform::Text>(&Label(levelPanel, "Level", "Level 1", 96.f, White));

    // Under the runner, its bottom edge above the start-boost offer's top.
    GameObject& you = Child(root, "YouIndicator");
    // The lower edge lies 295 below the middle and the offer's top 645 above the canvas bottom, so
    // the two stay apart while the canvas is more than 1880 units high.
    Place(you, Vector2(0.5f, 0.5f), Vector2(0.f, -255.f), Vector2(200.f, 80.f));
    Panel(you, Green);
    Label(you, "Text", "YOU", 60.f, White);
    menu.m_youIndicator = Platform::Handle<GameObject>(&you);

    // Added after the tap area and so above it: a tap on the offer goes to the offer and doesn't
    // start the run.
    menu.m_RvStartBoost = Platform::Handle<RvButtonStartBoost>(&OffersContent::StartBoost(
        Slot(root, "RvStartBoostSlot", Vector2(0.5f, 0.f), Vector2(0.f, 560.f), Vector2(640.f, 170.f))));

    GameObject& prompt = Child(root, "TapToStart");
    Place(prompt, Vector2(0.5f, 0.f), Vector2(0.f, 330.f), Vector2(860.f, 150.f));
    auto& promptText = prompt.AddComponent<Platform::Text>();
    promptText.SetText("Tap to start");
    promptText.SetBestFit(true, 40.f, 110.f);
    promptText.SetAlignment(TextAnchor::MiddleCenter);
    promptText.SetWrap(false);
    promptText.SetColor(Ink);
    promptText.SetRaycastTarget(false);
    menu.m_tapToStartText = Platform::Handle<Platform::Text>(&promptText);

    GameObject& countdown = Child(root, "Countdown");
    // The holder and the number get separate handles: moving or scaling the holder carries the
    // number along, while the text can change on its own.
    menu.m_countdownTransform = Platform::Handle<RectTransform>(
        &Place(countdown, Vector2(0.5f), Vector2(0.f, 120.f), Vector2(700.f, 420.f)));
    Platform::Text& number = Label(countdown, "Number", "3", 380.f, White, 120.f);
    menu.m_countdownText = Platform::Handle<Platform::Text>(&number);
}

// A round badge with a number, at `x` from the bar's middle.
Platform::Text& LevelBadge(GameObject& bar, const std::string& name, float x, const Color& color)
{
    GameObject& badge = Child(bar, name);
    Place(badge, Vector2(0.5f), Vector2(x, 0.f), Vector2(120.f, 120.f));
    // 1.5 times the 40-unit corner is 60, half of the badge's 120, which makes it round.
    Panel(badge, color, 1.5f);
    return Label(badge, "Number", "1", 64.f, White);
}

void BuildRun(GameObject& canvas)
{
    auto& run = NewScreen<RunScreen>(canvas, "RunScreen", GameState::GameMode);
    GameObject& root = run.GetGameObject();

    // High against the top edge: the targets far down the track show just under the horizon.
    GameObject& bar = Child(root, "TopBar");
    Place(bar, Vector2(0.5f, 1.f), Vector2(0.f, -115.f), Vector2(940.f, 130.f));
    Panel(bar, Shade);
    // The badges' inner edges lie 325 from the middle and the scaled track ends at 312 (390 * 1.6
    // / 2), so 13 units stay free on both sides.
    run.m_currentLevel = Platform::Handle<Platform::Text>(&LevelBadge(bar, "CurrentLevel", -385.f, Orange));
    run.m_nextLevel = Platform::Handle<Platform::Text>(&LevelBadge(bar, "NextLevel", 385.f, Blue));

    // The progress track is 390 units long (markers from 25 to 365), drawn 1.6 times larger.
    GameObject& track = Child(bar, "Progress");
    Place(track, Vector2(0.5f), Vector2(0.f), Vector2(390.f, 24.f));
    // Scaling the object leaves its children's positions in unscaled units: a marker moved by 10
    // is drawn 16 further along, and the code that moves it needn't know the scale.
    track.GetTransform().SetLocalScale(Platform::Vector3(1.6f, 1.6f, 1.f));
    Panel(track, Color{1.f, 1.f, 1.f, 0.35f}, 0.3f);
    auto marker = [&](const std::string& name, const Color& color)
    {
        GameObject& dot = Child(track, name);
        // Anchored to the track's left end, so x is simply the distance along the track.
        RectTransform& rect =
            Place(dot, Vector2(0.f, 0.5f), Vector2(RunScreen::BarStart, 0.f), Vector2(34.f));
        Panel(dot, color, 0.42f);
        return Platform::Handle<RectTransform>(&rect);
    };
    // The player's marker is added second and so is drawn over the opponent's where they overlap.
    run.m_opponentPosRect = marker("OpponentMarker", Red);
    run.m_playerPosRect = marker("PlayerMarker", Green);

    run.m_offScreenOpponentIndicator = Platform::Handle<GameObject>(
        &Slot(root, "OffScreenIndicatorSlot", Vector2(0.5f, 1.f), Vector2(0.f, -400.f), Vector2(120.f)));
    GameObject& perfect = Child(root, "PerfectText");
    // Kept in the screen and used for the placement below, so the stored start position and the
    // real one agree.
    run.m_perfectInitPosition = Platform::Vector3(0.f, 150.f, 0.f);
    run.m_perfectTextUI = Platform::Handle<RectTransform>(
        &Place(perfect, Vector2(0.5f), Vector2(run.m_perfectInitPosition), Vector2(700.f, 160.f)));
    auto& perfectText = perfect.AddComponent<Platform::Text>();
    perfectText.SetText("Perfect!");
    perfectText.SetBestFit(true, 60.f, 130.f);
    perfectText.SetAlignment(TextAnchor::MiddleCenter);
    perfectText.SetWrap(false);
    perfectText.SetColor(Gold);
    perfectText.SetRaycastTarget(false);
    // Its twin in the world, at the target hit; readable from the race camera behind the runner.
    GameObject& perfectWorld = GameObject::Create("PerfectTextWorld");
    // Made without a parent, so it lies outside the canvas and isn't hidden or moved along with
    // the run screen; the handle below is the screen's way to it.
    auto& mesh = perfectWorld.AddComponent<Platform::TextMesh>();
    mesh.SetText("Perfect!");
    mesh.SetFontSize(30);
    mesh.SetCharacterSize(0.2f);
    mesh.SetAnchor(TextAnchor::MiddleCenter);
    mesh.SetAlignment(0.5f);
    mesh.SetColor(Gold);
    run.m_perfectTextWorld = Platform::Handle<GameObject>(&perfectWorld);

    run.m_rvOpportunity = Platform::Handle<RvButtonAttackOpponent>(&OffersContent::AttackOpponent(
        Slot(root, "RvAttackSlot", Vector2(1.f, 0.5f), Vector2(-230.f, 0.f), Vector2(400.f, 150.f))));
}

void BuildWin(GameObject& canvas)
{
    auto& win = NewScreen<WinScreen>(canvas, "WinScreen", GameState::GameMode);
    GameObject& root = win.GetGameObject();
    Banner(root, "Title", "You win!", -420.f, Green);
    // Above the title: under it, it hid the target of the bonus stretch's first wall.
    GameObject& first = Child(root, "First");
    // Fills the space from 180 to 310 below the top edge, between the run's top bar, which ends at
    // 180, and the title, which starts at 320.
    Place(first, Vector2(0.5f, 1.f), Vector2(0.f, -245.f), Vector2(300.f, 130.f));
    Panel(first, Gold);
    Label(first, "Text", "1st", 90.f, Ink);
    win.m_firstText = Platform::Handle<GameObject>(&first);
}

// A white card in the screen's middle, its top edge `top` above the middle, whose rows stack
// from that edge down; it is as tall as its rows (heights in order) with the padding and spacing.
GameObject& CardColumn(GameObject& root, float top, std::initializer_list<float> rows)
{
    constexpr float Padding = 50.f;
    constexpr float Spacing = 40.f;
    // n rows have n - 1 gaps, so the sum starts one spacing short: the lose card's 120, 130 and
    // 150 give 60 + 160 + 170 + 190 = 580. The list must hold at least one row.
    float height = 2.f * Padding - Spacing;
    for (float row : rows)
        height += row + Spacing;
    GameObject& card = Child(root, "Card");
    // The card's middle is half its height under `top`: 580 high with a top of 220 sits at -70 and
    // reaches down to -360.
    Place(card, Vector2(0.5f), Vector2(0.f, top - height * 0.5f), Vector2(860.f, height));
    Panel(card, Card);
    // The group places children in the order they are added. Callers must add one child per listed
    // height, or the rows no longer fill the card.
    auto& column = card.AddComponent<Platform::VerticalLayoutGroup>();
    column.SetPadding(Platform::UiInsets{40.f, 40.f, Padding, Padding});
    column.SetSpacing(Spacing);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    return card;
}

void BuildLose(GameObject& canvas)
{
    auto& lose = NewScreen<LoseScreen>(canvas, "LoseScreen", GameState::OffGame);
    GameObject& root = lose.GetGameObject();
    Banner(root, "Title", "You lost", -420.f, Red);
    // The same constants size the card and its rows, so a row's height is changed in one place.
    constexpr float MessageHeight = 120.f, SkipHeight = 130.f, ReplayHeight = 150.f;
    GameObject& card = CardColumn(root, 220.f, {MessageHeight, SkipHeight, ReplayHeight});
    GameObject& message = Child(card, "Message");
    // The zero position is a filler: the card's layout group sets the real one, and the size is
    // what counts.
    Place(message, Vector2(0.5f), Vector2(0.f), Vector2(760.f, MessageHeight));
    Label(message, "Text", "The rival crossed first", 64.f, Ink);
    lose.m_RvButtonSkip = Platform::Handle<RvButonSkip>(&OffersContent::Skip(
        Slot(card, "RvSkipSlot", Vector2(0.5f), Vector2(0.f), Vector2(640.f, SkipHeight))));
    GameObject& replay = Child(card, "ReplayButton");
    Place(replay, Vector2(0.5f), Vector2(0.f), Vector2(560.f, ReplayHeight));
    ButtonOn(replay, Orange, "Replay").onClick.Add(&lose, &LoseScreen::Replay);
}

void BuildReward(GameObject& canvas, Quenlo::Meta::Collectibles::CollectibleCounter& counter)
{
    auto& reward = NewScreen<RewardScreen>(canvas, "RewardScreen", GameState::OffGame);
    reward.m_currencyCounter = Platform::Handle<Quenlo::Meta::Collectibles::CollectibleCounter>(&counter);
    GameObject& root = reward.GetGameObject();
    // No banner of its own: on level 1 the win screen's stays up above this card.
    constexpr float TitleHeight = 110.f, AmountHeight = 170.f, OfferHeight = 130.f, CollectHeight = 150.f;
    GameObject& card = CardColumn(root, 300.f, {TitleHeight, AmountHeight, OfferHeight, CollectHeight});
    GameObject& title = Child(card, "Title");
    Place(title, Vector2(0.5f), Vector2(0.f), Vector2(700.f, TitleHeight));
    Label(title, "Text", "Reward", 90.f, Ink);

    GameObject& amount = Child(card, "Amount");
    Place(amount, Vector2(0.5f), Vector2(0.f), Vector2(520.f, AmountHeight));
    auto& row = amount.AddComponent<Platform::HorizontalLayoutGroup>();
    row.SetSpacing(30.f);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    GameObject& coin = Child(amount, "Coin");
    Place(coin, Vector2(0.5f), Vector2(0.f), Vector2(130.f));
    Panel(coin, Gold, 1.7f);
    GameObject& value = Child(amount, "Value");
    Place(value, Vector2(0.5f), Vector2(0.f), Vector2(300.f, 160.f));
    Platform::Text& valueText = Label(value, "Text", "0", 140.f, Ink);
    // Label centres its text; left alignment keeps the first digit next to the coin whatever the
    // amount.
    valueText.SetAlignment(TextAnchor::MiddleLeft);
    reward.m_rewardText = Platform::Handle<Platform::Text>(&valueText);

    reward.m_rvButton = Platform::Handle<RvButtonMultiplier>(&OffersContent::Multiplier(
        Slot(card, "RvMultiplierSlot", Vector2(0.5f), Vector2(0.f), Vector2(640.f, OfferHeight))));
    GameObject& collect = Child(card, "CollectButton");
    Place(collect, Vector2(0.5f), Vector2(0.f), Vector2(560.f, CollectHeight));
    ButtonOn(collect, Green, "Collect").onClick.Add(&reward, &RewardScreen::CollectReward);
    // The flight takes the reward screen and the counter's transform, so both must exist by now;
    // it is given the canvas rather than this screen's root.
    CoinsContent::BuildCoinFlight(canvas, reward, counter.GetTransform());
    BackgroundProgressWidget::Build(root);
}

// The coin counter in the top-right corner, above every screen.
Quenlo::Meta::Collectibles::CollectibleCounter& BuildCounter(GameObject& canvas)
{
    GameObject& pill = Child(canvas, "CoinPill");
    Place(pill, Vector2(1.f, 1.f), Vector2(-190.f, -70.f), Vector2(300.f, 90.f));
    Panel(pill, Shade, 0.9f);
    GameObject& coin = Child(pill, "Coin");
    Place(coin, Vector2(0.f, 0.5f), Vector2(50.f, 0.f), Vector2(64.f));
    Panel(coin, Gold, 0.8f);
    auto& counter = GameContent::BuildCoinCounter(pill.GetTransform());
    RectTransform* rect = counter.GetGameObject().GetComponent<RectTransform>();
    // The coin covers 18 to 82 units from the pill's left edge, so a left margin of 95 keeps the
    // number clear of it.
    rect->Stretch(Platform::UiInsets{95.f, 24.f, 6.f, 6.f});
    if (Platform::Text* label = counter.amountLabel.Get())
    {
        label->SetBestFit(true, 24.f, 58.f);
        label->SetAlignment(TextAnchor::MiddleRight);
        label->SetWrap(false);
        label->SetColor(White);
        label->SetRaycastTarget(false);
    }
    return counter;
}
} // namespace

void GameContent::BuildScreens()
{
    GameObject& canvas = GameObject::Create("ScreensCanvas");
    canvas.AddComponent<RectTransform>();
    auto& surface = canvas.AddComponent<Platform::Canvas>();
    surface.SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    surface.SetSortingOrder(SortingOrder);
    // Screens added later are drawn over earlier ones where they overlap, so moving a call changes
    // what covers what.
    BuildMenu(canvas);
    BuildRun(canvas);
    BuildWin(canvas);
    BuildLose(canvas);
    ShopContent::BuildShop(canvas);
    // Comes before BuildReward, which wires the reward screen and the coin flight to this counter.
    auto& counter = BuildCounter(canvas);
    BuildReward(canvas, counter);
    SettingsContent::BuildSettingsScreen(canvas);
    GameContent::BuildHud(canvas);
    SkinProgressContent::BuildBallProgressScreen(canvas);
}
