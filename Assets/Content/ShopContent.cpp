/*
 * Builds the shop's object tree in code and wires its parts together, leaving the shop's behaviour
 * to the components it attaches. BuildShop puts the open button on the menu and then the panel on
 * the canvas; the panel holds one window with the page, the tabs, the buy buttons and the close
 * button. A single ShopPurchase on the window is shared by the coin button and the video buy
 * button, and it points at the page view built just before it. RegisterAssets has to run before
 * any shop is built, because the panel looks up the roll settings while it is being built. The
 * sandbox entries go through the same BuildShop on a canvas of their own, with a showcase
 * component to set the scene.
 */
#include "Assets/Content/ShopContent.h"

#include "Assets/Content/MetaContent.h"
#include "Assets/Content/OffersContent.h"
#include "Assets/Content/PanelArt.h"
#include "Assets/Content/ShowcaseShop.h"
#include "Assets/Content/UiKit.h"
#include "Assets/Quenlo/Shop/ShopPurchaseData.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentRVShop.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Assets/Quenlo/Shop/UI/ButtonRVShop.h"
#include "Assets/Quenlo/Shop/UI/DynamicGridLayoutGroupCanvas.h"
#include "Assets/Quenlo/Shop/UI/ShopButton.h"
#include "Assets/Quenlo/Shop/UI/ShopPageView.h"
#include "Assets/Quenlo/Shop/UI/ShopPurchase.h"
#include "Assets/Quenlo/Shop/UI/ShopTagView.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>

namespace GameContent::ShopContent
{
namespace
{
using namespace Quenlo::Meta::Shop::UI;
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using UiKit::Child;
using UiKit::Place;

const Color Night{0.08f, 0.10f, 0.21f, 0.97f};
const Color Dim{0.f, 0.f, 0.f, 0.55f};
const Color Gold{1.f, 0.80f, 0.16f, 1.f};
const Color IdleTab{0.20f, 0.23f, 0.38f, 1.f};

// Category ids handed to the tabs and to the sandbox's showcase. Both read these constants, so a
// changed id stays in step between them.
constexpr int32_t Balls = 19;
constexpr int32_t Skins = 20;

// Gives the object a rect that fills a fraction of its parent. With a size delta of zero the rect
// is exactly the anchored area, so it follows the parent's size: anchors 0.03 to 0.97 take 94% of
// the width on any phone.
RectTransform& Area(GameObject& object, Vector2 anchorMin, Vector2 anchorMax)
{
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(Vector2(0.f));
    return rect;
}

// Adds the shared rounded sprite, sliced so that its corners keep their shape when the rect is
// stretched. Pass false for `takesTaps` on decoration that lies over a button, or it would catch
// the tap meant for the button.
Platform::Image& Rounded(GameObject& object, const Color& color, bool takesTaps = true)
{
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(PanelArt::Rounded());
    image.SetType(Platform::Image::Type::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(takesTaps);
    return image;
}

// Adds a one-line text child over the given part of the parent. Wrapping is off, so a long text
// shrinks instead, down to half of `size`: a 64 label can go to 32. It ignores taps, so a press on
// the words reaches the button below.
Platform::Text& Label(GameObject& parent, const std::string& text, float size, Vector2 anchorMin,
                      Vector2 anchorMax, const Color& color = UiKit::White)
{
    GameObject& object = Child(parent, "Label");
    Area(object, anchorMin, anchorMax);
    auto& label = object.AddComponent<Platform::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBestFit(true, size * 0.5f, size);
    label.SetAlignment(Platform::TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// A coin: a gold disc with a darker rim.
void Coin(GameObject& parent, Vector2 anchor, Vector2 position, float size)
{
    // Both discs are rounded images with taps off, so a coin can sit on a button without blocking
    // it.
    GameObject& rim = Child(parent, "Coin");
    Place(rim, anchor, position, Vector2(size));
    Rounded(rim, Color{0.85f, 0.55f, 0.08f, 1.f}, false).SetBorderScale(size / 80.f);
    GameObject& face = Child(rim, "Face");
    // The inset of a tenth on each side leaves the face 0.8 of the rim's size, so its border scale
    // is size / 100 where the rim's is size / 80. For a coin of 104 the face is 83.2 wide, and
    // 83.2 / 80 equals 104 / 100, which keeps both discs equally round.
    face.AddComponent<RectTransform>().Stretch(
        Platform::UiInsets{size * 0.1f, size * 0.1f, size * 0.1f, size * 0.1f});
    Rounded(face, Gold, false).SetBorderScale(size / 100.f);
}

// Adds the button together with its background image and makes that image the button's target
// graphic. Only the button is returned; a caller that needs the image fetches it from the object,
// as BuildTab does.
Platform::Button& RoundedButton(GameObject& object, const Color& color)
{
    auto& button = object.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&Rounded(object, color));
    return button;
}

// Particles a bought skin sends to its tab.
constexpr float ParticlesPerSkin = 8.f;

// Hangs a tab from the top middle of the window, `x` units off centre. The tabs are 300 wide and
// placed at -160 and 160, which leaves a gap of 20 between them; a wider tab needs a larger `x`.
void BuildTab(GameObject& window, const char* name, int32_t category, int32_t label, float x)
{
    GameObject& tab = Child(window, name);
    Place(tab, Vector2(0.5f, 1.f), Vector2(x, -110.f), Vector2(300.f, 120.f));
    Platform::Button& button = RoundedButton(tab, IdleTab);
    auto& view = tab.AddComponent<ShopTagView>();
    view.categoryId = category;
    view.button = Platform::Handle<Platform::Button>(&button);
    view.background = Platform::Handle<Platform::Image>(tab.GetComponent<Platform::Image>());
    // The label starts empty; the view holds the handle through which its text can be set.
    view.label = Platform::Handle<Platform::Text>(&Label(tab, "", 64.f, {0.f, 0.f}, {1.f, 1.f}));
    view.selectedColor = UiKit::Blue;
    view.idleColor = IdleTab;
    // A bought skin's particles gather into the tab of its kind.
    BuildLabelCounter(tab, label, ParticlesPerSkin);
}

// Builds the coin purchase button and hands its component the shared purchase, the price text and
// the icon. The price begins at 0.30 of the 620 width, 186 units in, which keeps the left end free
// for the coin.
ButtonPaymentShop& BuildPayButton(GameObject& window, ShopPurchase& purchase)
{
    GameObject& object = Child(window, "PayButton");
    Place(object, Vector2(0.5f, 0.f), Vector2(0.f, 420.f), Vector2(620.f, 170.f));
    Platform::Button& button = RoundedButton(object, UiKit::Orange);
    auto& pay = object.AddComponent<ButtonPaymentShop>();
    pay.buttonHandler = Platform::Handle<Platform::Button>(&button);
    pay.purchase = Platform::Handle<ShopPurchase>(&purchase);
    pay.cost = Platform::Handle<Platform::Text>(&Label(object, "", 100.f, {0.30f, 0.1f}, {0.92f, 0.9f}));
    Coin(object, Vector2(0.f, 0.5f), Vector2(120.f, 0.f), 104.f);
    // A currency with its own icon shows it over the drawn coin.
    GameObject& icon = Child(object, "CurrencyIcon");
    // Same anchor, offset and size as the coin above, so the icon covers it exactly; change the
    // two together.
    Place(icon, Vector2(0.f, 0.5f), Vector2(120.f, 0.f), Vector2(104.f));
    auto& iconImage = icon.AddComponent<Platform::Image>();
    iconImage.SetRaycastTarget(false);
    pay.icon = Platform::Handle<Platform::Image>(&iconImage);
    return pay;
}

// The two video buttons side by side under the coin button.
void BuildVideoButtons(GameObject& window, ShopPurchase& purchase)
{
    // The centres are 470 apart and each button is 440 wide, which leaves 30 between them.
    GameObject& buy = Child(window, "VideoPayButton");
    Place(buy, Vector2(0.5f, 0.f), Vector2(-235.f, 200.f), Vector2(440.f, 150.f));
    // The offer helper fills the button and returns its payment component, which still needs the
    // purchase that the coin button uses too.
    OffersContent::ShopPayment(buy).purchase = Platform::Handle<ShopPurchase>(&purchase);
    Coin(buy, Vector2(1.f, 0.5f), Vector2(-OffersContent::CoinRoom / 2.f - 8.f, 0.f), 64.f);

    GameObject& coins = Child(window, "VideoCoinsButton");
    Place(coins, Vector2(0.5f, 0.f), Vector2(235.f, 200.f), Vector2(440.f, 150.f));
    OffersContent::ShopCoins(coins);
    Coin(coins, Vector2(1.f, 0.5f), Vector2(-OffersContent::CoinRoom / 2.f - 8.f, 0.f), 64.f);
}

// Puts the page view on the window itself and gives it the sprites, texts and grid it works with.
// The heights are fractions of the window: title from 0.80 to 0.86, grid from 0.38 to 0.80, and
// the purchasable line just under it, ending at 0.375.
ShopPageView& BuildPage(GameObject& window)
{
    auto& page = window.AddComponent<ShopPageView>();
    page.tileSprite = PanelArt::Rounded();
    page.lockSprite = PanelArt::Lock();
    page.title = Platform::Handle<Platform::Text>(&Label(window, "", 72.f, {0.1f, 0.80f}, {0.9f, 0.86f}));
    page.purchasable =
        Platform::Handle<Platform::Text>(&Label(window, "", 56.f, {0.1f, 0.335f}, {0.9f, 0.375f}, Gold));

    GameObject& grid = Child(window, "Grid");
    auto& gridRect = Area(grid, {0.03f, 0.38f}, {0.97f, 0.80f});
    auto& layout = grid.AddComponent<Platform::GridLayoutGroup>();
    layout.SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    layout.SetSpacing({30.f, 30.f});
    layout.SetPadding({20.f, 20.f, 20.f, 20.f});
    layout.SetChildAlignment(Platform::TextAnchor::MiddleCenter);
    // The sizer works from the grid's own rect. Its column count has to match the fixed column
    // count of 3 set on the layout above.
    auto& sizer = grid.AddComponent<DynamicGridLayoutGroupCanvas>();
    sizer.line = 2;
    sizer.column = 3;
    sizer.gridLayoutGroup = Platform::Handle<Platform::GridLayoutGroup>(&layout);
    sizer.containerRectTransform = Platform::Handle<RectTransform>(&gridRect);
    page.grid = Platform::Handle<GameObject>(&grid);
    return page;
}

// The shop opened from the skin pop-up hid the menu: closing it goes back to the menu before a race.
void BackToMenu()
{
    // Both are looked up at each tap, and nothing happens if either is missing. A menu that is
    // already visible is left alone, and so is any game state other than GameInit.
    MenuScreen* menu = MenuScreen::Instance();
    const Master* master = Master::Instance();
    if (menu && !menu->Visible() && master && master->GameState() == GameState::GameInit)
        menu->Show();
}

// Builds the whole panel under one root so that the close button can hide it in one go. The page
// comes before the purchase, and the purchase before the pay buttons, since each later part takes
// a reference to the earlier one.
void BuildPanel(GameObject& canvas)
{
    GameObject& shop = Child(canvas, "ShopPanel");
    shop.AddComponent<RectTransform>().Stretch();
    // The backdrop takes every tap around the window: nothing under the shop can be pressed.
    GameObject& backdrop = Child(shop, "Backdrop");
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<Platform::Image>().SetColor(Dim);

    // Below the coin counter, which stays in sight above the shop.
    GameObject& window = Child(shop, "Window");
    window.AddComponent<RectTransform>().Stretch({36.f, 36.f, 150.f, 60.f});
    Rounded(window, Night);
    ShopPageView& page = BuildPage(window);
    auto& purchase = window.AddComponent<ShopPurchase>();
    // Found under the name RegisterAssets stores it with, at the moment the panel is built.
    purchase.data = Platform::AssetRegistry::Get<Quenlo::Meta::Shop::ShopPurchaseData>(
        Quenlo::Meta::Shop::ShopPurchaseData::AssetName);
    purchase.pageView = Platform::Handle<ShopPageView>(&page);

    // Narrow enough to stay clear of the close button in the corner.
    BuildTab(window, "BallsTab", Balls, BallLabel, -160.f);
    BuildTab(window, "SkinsTab", Skins, SkinLabel, 160.f);
    BuildPayButton(window, purchase);
    BuildVideoButtons(window, purchase);

    GameObject& close = Child(window, "CloseButton");
    Place(close, Vector2(1.f, 1.f), Vector2(-80.f, -80.f), Vector2(110.f));
    Platform::Button& closeButton = RoundedButton(close, IdleTab);
    Label(close, "X", 64.f, {0.f, 0.f}, {1.f, 1.f});
    auto& closer = close.AddComponent<ShopButton>();
    closer.isVisibleWithShop = true;
    // The root is the whole panel, not the window, so the backdrop goes away with it and taps
    // reach the screens again.
    closer.root = Platform::Handle<GameObject>(&shop);
    closeButton.onClick.Add(&closer, &ShopButton::HideShop);
    closeButton.onClick.Add(Platform::Delegate<>::Entry(&close, BackToMenu));
}

// Under the menu's tap-to-start words, so the race stays the first thing to do.
void BuildOpenButton(GameObject& parent)
{
    // The mirror of the close button: its root is the button itself and its visibility flag is
    // false, so it belongs to the time when the shop is closed.
    GameObject& open = Child(parent, "ShopOpenButton");
    Place(open, Vector2(0.5f, 0.f), Vector2(0.f, 150.f), Vector2(380.f, 140.f));
    Platform::Button& button = RoundedButton(open, UiKit::Blue);
    Label(open, "SHOP", 76.f, {0.f, 0.f}, {1.f, 1.f});
    auto& opener = open.AddComponent<ShopButton>();
    opener.isVisibleWithShop = false;
    opener.root = Platform::Handle<GameObject>(&open);
    button.onClick.Add(&opener, &ShopButton::ShowShop);
}

// The shop open on one category over the player's saved meta records.
GameObject& SandboxShop(int32_t category, double coins, int buys, bool roll)
{
    // The meta registry has to exist before BuildShop runs. The new canvas has no menu screen, so
    // the SHOP button lands on the canvas itself.
    BuildMetaRegistry();
    GameObject& canvas = GameObject::Create("SandboxShop");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    BuildShop(canvas);
    auto& showcase = canvas.AddComponent<ShowcaseShop>();
    showcase.category = category;
    showcase.currencyId = CoinsId;
    showcase.coins = coins;
    showcase.buys = buys;
    showcase.roll = roll;
    return canvas;
}
} // namespace

// The screens must already be on the canvas, or the menu is not found. The panel is built last so
// that it lies over everything added before it, the SHOP button included.
void BuildShop(GameObject& canvas)
{
    const MenuScreen* menu = canvas.GetComponentInChildren<MenuScreen>(true);
    BuildOpenButton(menu ? menu->GetGameObject() : canvas);
    BuildPanel(canvas);
}

void RegisterAssets()
{
    using Quenlo::Meta::Shop::ShopPurchaseData;
    auto data = std::make_shared<ShopPurchaseData>();
    // Quick at first, then slowing to a few steps a second as the roll settles.
    data->ease = static_cast<int32_t>(Platform::Ease::InQuad);
    // The curve falls in a straight line from 14 at time 0 to 2.5 at time 1, passing 8.25 halfway.
    data->tickRateCurve = Platform::AnimationCurve::Linear(0.f, 14.f, 1.f, 2.5f);
    data->duration = 2.2f;
    Platform::AssetRegistry::Set<ShopPurchaseData>(ShopPurchaseData::AssetName, data);
}

void Register()
{
    // Registering only stores the functions; a shop is built when its template is asked for. The
    // return type is spelled out because a lambda would otherwise deduce a GameObject by value
    // instead of a reference.
    Platform::Templates::Register(BallsSandbox,
                                  []() -> GameObject& { return SandboxShop(Balls, 0, 0, false); });
    Platform::Templates::Register(SkinsSandbox,
                                  []() -> GameObject& { return SandboxShop(Skins, 0, 0, false); });
    Platform::Templates::Register(OwnedSandbox,
                                  []() -> GameObject& { return SandboxShop(Balls, 1000, 2, false); });
    Platform::Templates::Register(RollSandbox,
                                  []() -> GameObject& { return SandboxShop(Skins, 1000, 0, true); });
}
} // namespace GameContent::ShopContent
