#include "Assets/Content/ShopContent.h"

#include "Assets/Content/MetaContent.h"
#include "Assets/Content/PanelArt.h"
#include "Assets/Content/ShowcaseShop.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Assets/Quenlo/Shop/UI/DynamicGridLayoutGroupCanvas.h"
#include "Assets/Quenlo/Shop/UI/ShopButton.h"
#include "Assets/Quenlo/Shop/UI/ShopPageView.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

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

const Color Night{0.07f, 0.09f, 0.19f, 0.96f};
const Color Ink{0.13f, 0.15f, 0.27f, 1.f};
const Color White{1.f, 1.f, 1.f, 1.f};
const Color Orange{0.96f, 0.55f, 0.18f, 1.f};
const Color Blue{0.25f, 0.55f, 0.95f, 1.f};

constexpr int32_t Balls = 19;
constexpr int32_t Skins = 20;

RectTransform& Area(GameObject& object, Vector2 anchorMin, Vector2 anchorMax)
{
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(Vector2(0.f));
    return rect;
}

Platform::Image& Rounded(GameObject& object, const Color& color)
{
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(PanelArt::Rounded());
    image.SetType(Platform::Image::Type::Sliced);
    image.SetColor(color);
    return image;
}

Platform::Text& Label(GameObject& parent, const std::string& text, float size, Vector2 anchorMin,
                      Vector2 anchorMax)
{
    GameObject& object = GameObject::Create("Label", &parent.GetTransform());
    Area(object, anchorMin, anchorMax);
    auto& label = object.AddComponent<Platform::Text>();
    label.SetText(text);
    label.SetBestFit(true, size * 0.6f, size);
    label.SetAlignment(Platform::TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetColor(White);
    label.SetRaycastTarget(false);
    return label;
}

// A rounded button of `color` centred at `anchor`, `size` canvas units.
Platform::Button& RoundedButton(GameObject& object, Vector2 anchor, Vector2 size, const Color& color)
{
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    Rounded(object, color);
    return object.AddComponent<Platform::Button>();
}

void BuildPayButton(GameObject& panel)
{
    GameObject& object = GameObject::Create("PayButton", &panel.GetTransform());
    Platform::Button& button = RoundedButton(object, {0.5f, 0.13f}, {560.f, 180.f}, Orange);
    auto& pay = object.AddComponent<ButtonPaymentShop>();
    pay.buttonHandler = Platform::Handle<Platform::Button>(&button);
    pay.cost = Platform::Handle<Platform::Text>(&Label(object, "", 90.f, {0.32f, 0.f}, {0.95f, 1.f}));
    GameObject& coin = GameObject::Create("CoinIcon", &object.GetTransform());
    Area(coin, {0.08f, 0.2f}, {0.28f, 0.8f});
    Platform::Image& icon = Rounded(coin, Color{1.f, 0.78f, 0.24f, 1.f});
    icon.SetRaycastTarget(false);
    pay.icon = Platform::Handle<Platform::Image>(&icon);
}

void BuildPanel(GameObject& canvas)
{
    GameObject& panel = GameObject::Create("ShopPanel", &canvas.GetTransform());
    panel.AddComponent<RectTransform>().Stretch({40.f, 40.f, 120.f, 120.f});
    Rounded(panel, Night);

    auto& page = panel.AddComponent<ShopPageView>();
    page.title = Platform::Handle<Platform::Text>(&Label(panel, "", 96.f, {0.1f, 0.88f}, {0.9f, 0.97f}));

    GameObject& grid = GameObject::Create("Grid", &panel.GetTransform());
    auto& gridRect = Area(grid, {0.04f, 0.26f}, {0.96f, 0.86f});
    auto& layout = grid.AddComponent<Platform::GridLayoutGroup>();
    layout.SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    layout.SetSpacing({28.f, 28.f});
    layout.SetPadding({24.f, 24.f, 24.f, 24.f});
    layout.SetChildAlignment(Platform::TextAnchor::MiddleCenter);
    auto& sizer = grid.AddComponent<DynamicGridLayoutGroupCanvas>();
    sizer.line = 2;
    sizer.column = 3;
    sizer.gridLayoutGroup = Platform::Handle<Platform::GridLayoutGroup>(&layout);
    sizer.containerRectTransform = Platform::Handle<RectTransform>(&gridRect);
    page.grid = Platform::Handle<GameObject>(&grid);

    BuildPayButton(panel);

    GameObject& close = GameObject::Create("CloseButton", &panel.GetTransform());
    Platform::Button& closeButton = RoundedButton(close, {0.92f, 0.96f}, {120.f, 120.f}, Ink);
    Label(close, "X", 70.f, {0.f, 0.f}, {1.f, 1.f});
    auto& closer = close.AddComponent<ShopButton>();
    closer.isVisibleWithShop = true;
    closer.root = Platform::Handle<GameObject>(&panel);
    closeButton.onClick.Add(&closer, &ShopButton::HideShop);
}

void BuildOpenButton(GameObject& canvas)
{
    GameObject& open = GameObject::Create("ShopOpenButton", &canvas.GetTransform());
    Platform::Button& button = RoundedButton(open, {0.14f, 0.06f}, {240.f, 130.f}, Blue);
    Label(open, "SHOP", 64.f, {0.f, 0.f}, {1.f, 1.f});
    auto& opener = open.AddComponent<ShopButton>();
    opener.isVisibleWithShop = false;
    opener.root = Platform::Handle<GameObject>(&open);
    button.onClick.Add(&opener, &ShopButton::ShowShop);
}

// The shop open on one category over the player's saved meta records.
GameObject& SandboxShop(int32_t category)
{
    BuildMetaRegistry();
    GameObject& canvas = GameObject::Create("SandboxShop");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    BuildShop(canvas);
    canvas.AddComponent<ShowcaseShop>().category = category;
    return canvas;
}
} // namespace

void BuildShop(GameObject& canvas)
{
    BuildOpenButton(canvas);
    BuildPanel(canvas);
}

void Register()
{
    Platform::Templates::Register(BallsSandbox, []() -> GameObject& { return SandboxShop(Balls); });
    Platform::Templates::Register(SkinsSandbox, []() -> GameObject& { return SandboxShop(Skins); });
}
} // namespace GameContent::ShopContent
