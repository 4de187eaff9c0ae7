/*
 * Builds the settings interface in two parts: a gear with a small drop-down on the screens'
 * canvas, and a full pop-up on a canvas of its own. The pop-up is not built along with the corner;
 * Register files its builder under a template name, and the drop-down's settings button holds that
 * name. Rows of the pop-up pair a standard control with a package component given as a template
 * argument. RegisterAssets supplies the theme colours, and the sandbox templates show the same
 * parts on their own.
 */
#include "Assets/Content/SettingsContent.h"

#include "Assets/Content/UiKit.h"

#include "Assets/Content/PanelArt.h"
#include "Assets/Content/ShowcasePanels.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/CloseSettingsButton.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/HapticToggle.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SettingsButton.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SoundToggle.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/WithdrawConsentButton.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListElement.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListSubElement.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/MainSettingsColor.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SecondarySettingsColor.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsList.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsThemeData.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/UI/MenuSettings.h"
#include "Assets/scripts/UI/Screen/SettingsScreen.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/VerticalLayoutGroup.h"

#include <memory>
#include <string>

namespace GameContent::SettingsContent
{
namespace
{
using namespace QuenloPackages::Tech::SettingsMenu;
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

// An alpha of 0.6 darkens the game behind the pop-up yet leaves it visible.
const Color Dim{0.04f, 0.05f, 0.12f, 0.6f};

// Must match the number of SwitchRow and ButtonRow calls in SettingsCanvas, because the window's
// height is computed from it. Adding a row there means raising this too.
constexpr int Rows = 4;
constexpr float ListWidth = 880.f;
// Taken off both sides, so a row is 880 - 2 * 30 = 820 wide.
constexpr float ListInset = 30.f;
// Side of each round button in the corner; the drop-down's size and the rounding of the discs are
// derived from it as well.
constexpr float RoundButton = 130.f;

// `sliced` is for backgrounds that stretch, whose corners must keep their shape; icons and switch
// faces pass false and are scaled whole. Taps are off by default, and callers turn them on for the
// one image that should receive them.
Platform::Image& Picture(GameObject& object, std::shared_ptr<Platform::Sprite> sprite, const Color& color,
                         bool sliced)
{
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? Platform::Image::Type::Sliced : Platform::Image::Type::Simple);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Platform::Text& Label(GameObject& parent, const std::string& text, float size, const Color& color,
                      TextAnchor alignment, const Platform::UiInsets& insets)
{
    GameObject& object = Child(parent, "Label");
    object.AddComponent<RectTransform>().Stretch(insets);
    auto& label = object.AddComponent<Platform::Text>();
    label.SetText(text);
    // The floor follows the size asked for: a 56 unit caption may shrink to 33.6 before it stops
    // fitting.
    label.SetBestFit(true, size * 0.6f, size);
    label.SetAlignment(alignment);
    label.SetWrap(false);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// Holds references to components that belong to their objects, so it owns nothing and must not
// outlive them.
struct IconButtonParts
{
    Platform::Button& button;
    Platform::Image& icon;
};

// A round button with a white icon; the click goes to whoever the caller binds.
IconButtonParts IconButton(GameObject& object, std::shared_ptr<Platform::Sprite> icon, const Color& color)
{
    Platform::Image& disc = Picture(object, PanelArt::Rounded(), color, true);
    // Gives 130 / 80 = 1.625 and assumes the object is RoundButton wide and high, as every caller
    // makes it. Another size would need its own scale to look round.
    disc.SetBorderScale(RoundButton / 80.f);
    disc.SetRaycastTarget(true);
    auto& button = object.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&disc);
    GameObject& iconObject = Child(object, "Icon");
    // Leaves the icon 130 - 2 * 22 = 86 units each way. It ignores taps, so the disc beneath takes
    // them across the whole button.
    iconObject.AddComponent<RectTransform>().Stretch(Platform::UiInsets{22.f, 22.f, 22.f, 22.f});
    return {button, Picture(iconObject, std::move(icon), White, false)};
}

// --- The full pop-up ---

// A row of the list and the part of it that its control shows or hides.
GameObject& Row(GameObject& list, const std::string& name)
{
    // Two levels on purpose: the outer object is the list's entry, the inner one is the part that
    // can be hidden. The inner one is returned, so whatever callers add lies within the hideable
    // part.
    GameObject& row = Child(list, name);
    Place(row, Vector2(0.5f, 1.f), Vector2(0.f),
          Vector2(ListWidth - 2.f * ListInset, SettingsList::RowHeight));
    row.AddComponent<ListElement>();
    GameObject& part = Child(row, name + "Part");
    part.AddComponent<RectTransform>().Stretch();
    part.AddComponent<ListSubElement>();
    return part;
}

// `Control` is the component that gives the switch its meaning. It shares an object with the
// Toggle and is added last, so the toggle and its graphic are in place when it starts.
template <class Control> void SwitchRow(GameObject& list, const std::string& name, const std::string& caption)
{
    GameObject& part = Row(list, name);
    Picture(part, PanelArt::Rounded(), White, true).SetBorderScale(0.9f);
    part.AddComponent<SecondarySettingsColor>();
    // The right inset keeps the caption off the switch, which is centred 130 from the right edge
    // and 170 wide: it begins 130 + 85 = 215 from that edge, 25 units clear of the text.
    Label(part, caption, 56.f, Ink, TextAnchor::MiddleLeft, Platform::UiInsets{40.f, 240.f, 10.f, 10.f});

    GameObject& handle = Child(part, "Switch");
    Place(handle, Vector2(1.f, 0.5f), Vector2(-130.f, 0.f), Vector2(170.f, 85.f));
    // The off face is always drawn and takes the taps. The on face lies over it as the toggle's
    // graphic, shown only while the switch is on, so no sprite has to be swapped.
    Platform::Image& off = Picture(handle, PanelArt::Switch(false), White, false);
    off.SetRaycastTarget(true);
    GameObject& onFace = Child(handle, "On");
    onFace.AddComponent<RectTransform>().Stretch();
    Platform::Image& on = Picture(onFace, PanelArt::Switch(true), White, false);
    auto& toggle = handle.AddComponent<Platform::Toggle>();
    toggle.SetGraphic(&on);
    handle.AddComponent<Control>();
}

template <class Control>
void ButtonRow(GameObject& list, const std::string& name, const std::string& caption, const Color& color)
{
    // The button sits on a child of the row's part, so `Control` ends up one level below the
    // ListSubElement. As in SwitchRow it is added last, after the Button it works with.
    GameObject& part = Row(list, name);
    GameObject& face = Child(part, "Button");
    face.AddComponent<RectTransform>().Stretch();
    Platform::Image& image = Picture(face, PanelArt::Rounded(), color, true);
    image.SetBorderScale(0.9f);
    image.SetRaycastTarget(true);
    face.AddComponent<Platform::Button>().SetTargetGraphic(&image);
    Label(face, caption, 56.f, White, TextAnchor::MiddleCenter, Platform::UiInsets{30.f, 30.f, 10.f, 10.f});
    face.AddComponent<Control>();
}

// Runs as a template builder, so it makes a fresh root each time and relies on nothing but its
// constants and the shared art.
GameObject& SettingsCanvas()
{
    GameObject& root = GameObject::Create(CanvasTemplate);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    canvas.SetSortingOrder(SortingOrder);

    GameObject& popUp = Child(root, "PopUpSettings");
    popUp.AddComponent<RectTransform>().Stretch();
    popUp.AddComponent<Platform::CanvasGroup>();
    popUp.AddComponent<PopUpSettings>();

    // The dim backdrop keeps taps from reaching the game while the pop-up is up.
    GameObject& backdrop = Child(popUp, "Backdrop");
    // Added before the window, so it lies behind it and the controls stay reachable.
    backdrop.AddComponent<RectTransform>().Stretch();
    auto& dim = backdrop.AddComponent<Platform::Image>();
    dim.SetColor(Dim);

    GameObject& window = Child(popUp, "Window");
    Place(window, Vector2(0.5f), Vector2(0.f, 60.f), Vector2(ListWidth, SettingsList::HeightFor(Rows)));
    GameObject& list = Child(window, "List");
    // The list hangs from the window's top edge and starts with no height, while the window
    // already has the height for all rows.
    Place(list, Vector2(0.5f, 1.f), Vector2(0.f), Vector2(ListWidth, 0.f));
    Platform::Image& card = Picture(list, PanelArt::Rounded(), White, true);
    card.SetRaycastTarget(true);
    list.AddComponent<MainSettingsColor>();
    auto& column = list.AddComponent<Platform::VerticalLayoutGroup>();
    // The top padding of one row height reserves the strip for the title, which the column does
    // not place itself.
    column.SetPadding(Platform::UiInsets{ListInset, ListInset, SettingsList::RowHeight, 0.f});
    column.SetSpacing(SettingsList::RowSpacing);
    column.SetChildAlignment(TextAnchor::UpperCenter);

    GameObject& title = Child(list, "Title");
    // Half a row height below the top centres the title in the strip that the padding keeps free.
    Place(title, Vector2(0.5f, 1.f), Vector2(0.f, -SettingsList::RowHeight * 0.5f),
          Vector2(ListWidth, SettingsList::RowHeight));
    // Without this the column would treat the title as its first row and push it below the
    // reserved strip.
    title.AddComponent<Platform::LayoutElement>().SetIgnoreLayout(true);
    Label(title, "Settings", 70.f, Ink, TextAnchor::MiddleCenter, Platform::UiInsets{30.f, 30.f, 14.f, 4.f});

    // The order of these calls is the order of the rows on screen.
    SwitchRow<SoundToggle>(list, "Sound", "Sound");
    SwitchRow<HapticToggle>(list, "Haptics", "Vibration");
    ButtonRow<WithdrawConsentButton>(list, "Consent", "Withdraw consent", Blue);
    ButtonRow<CloseSettingsButton>(list, "Close", "Close", Orange);
    // Added once the rows exist, so the list finds them among its children from the start.
    list.AddComponent<SettingsList>();
    return root;
}

// --- The corner on the screens ---

void BuildCorner(GameObject& root)
{
    GameObject& gear = Child(root, "Gear");
    Place(gear, Vector2(0.f, 1.f), Vector2(100.f, -100.f), Vector2(RoundButton));
    // Only the button is kept from the returned pair. The pair is a temporary, but its member
    // refers to the component on `gear`, so the reference stays valid.
    Platform::Button& gearButton = IconButton(gear, PanelArt::Gear(), Shade).button;

    // The small pop-up under the gear: the vibration switch and the way to the full settings.
    GameObject& drop = Child(root, "MenuSettings");
    // The panel is 160 by 320: two buttons of 130 with 15 units above, 15 below and 30 between
    // them. Its top edge is at -350 + 160 = -190, 25 units under the gear, which ends at -165.
    Place(drop, Vector2(0.f, 1.f), Vector2(110.f, -350.f),
          Vector2(RoundButton + 30.f, 2.f * RoundButton + 60.f));
    Picture(drop, PanelArt::Rounded(), Shade, true).SetRaycastTarget(true);

    GameObject& vibration = Child(drop, "Vibration");
    // Half the button plus a margin of 15 puts the centre 80 units below the panel's top; the
    // settings button mirrors this from the bottom.
    Place(vibration, Vector2(0.5f, 1.f), Vector2(0.f, -15.f - RoundButton * 0.5f), Vector2(RoundButton));
    const IconButtonParts vibrationButton = IconButton(vibration, PanelArt::Vibration(true), Blue);

    GameObject& more = Child(drop, "Settings");
    Place(more, Vector2(0.5f, 0.f), Vector2(0.f, 15.f + RoundButton * 0.5f), Vector2(RoundButton));
    IconButton(more, PanelArt::Sliders(), Blue);
    // Its own row part, so showing the button does not ask for a list around it.
    more.AddComponent<ListSubElement>();
    // Holds the template's name, not an object, so Register must have filed SettingsCanvas under
    // the same name before the pop-up is asked for.
    more.AddComponent<SettingsButton>().m_SettingsCanvasPrefab = CanvasTemplate;

    // Added last: its enable closes the small pop-up once the settings button has made the big one.
    auto& menu = root.AddComponent<MenuSettings>();
    menu.menuSettings = Platform::Handle<GameObject>(&drop);
    // The icon starts with the active sprite. The menu gets the image along with both sprites, so
    // it can switch between them without knowing about PanelArt.
    menu.buttonVibrationImg = Platform::Handle<Platform::Image>(&vibrationButton.icon);
    menu.buttonVibrationImgActive = PanelArt::Vibration(true);
    menu.buttonVibrationImgInactive = PanelArt::Vibration(false);
    // Bound at the end because both clicks go to the MenuSettings component, which did not exist
    // when the buttons were made.
    gearButton.onClick.Add(&menu, &MenuSettings::SettingsButton);
    vibrationButton.button.onClick.Add(&menu, &MenuSettings::HapticButton);
}
// The settings screen alone on a canvas, with its small pop-up open and, when asked, the full one.
GameObject& SandboxScreens(bool openSettings)
{
    // Creates the saved data object only if none is there yet, so a sandbox also works when opened
    // without the main scene.
    if (!PlayDataSP::control)
        GameObject::Create("SavedData").AddComponent<PlayDataSP>();
    GameObject& canvas = GameObject::Create("SandboxScreens");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    // Uses the same builder as the game, so a change to the corner shows up here as well.
    BuildSettingsScreen(canvas);
    auto& panels = canvas.AddComponent<ShowcasePanels>();
    panels.openCorner = true;
    panels.openSettings = openSettings;
    return canvas;
}
} // namespace

// Files builder functions under names; no object is made until a template is requested. The two
// screen sandboxes are wrapped in lambdas because SandboxScreens takes an argument and a template
// builder takes none.
void Register()
{
    Platform::Templates::Register(CanvasTemplate, &SettingsCanvas);
    Platform::Templates::Register(CornerSandbox, []() -> GameObject& { return SandboxScreens(false); });
    Platform::Templates::Register(PopUpSandbox, []() -> GameObject& { return SandboxScreens(true); });
    Platform::Templates::Register(ToastSandbox,
                                  []() -> GameObject&
                                  {
                                      // The toast needs no canvas from here: the holder only
                                      // carries the message for ShowcasePanels.
                                      GameObject& holder = GameObject::Create(ToastSandbox);
                                      holder.AddComponent<ShowcasePanels>().toastMessage = "Not ready yet";
                                      return holder;
                                  });
}

void RegisterAssets()
{
    // The main colour is for the list's card and the secondary one for the switch rows; the latter
    // is slightly darker, so the rows stand out from the card.
    auto theme = std::make_shared<SettingsThemeData>();
    theme->m_MainColor = Color{0.98f, 0.98f, 1.f, 1.f};
    theme->m_SecondaryColor = Color{0.90f, 0.92f, 0.97f, 1.f};
    // The key is the theme folder plus "/Default", so a lookup has to use the same folder constant
    // to find it.
    Platform::AssetRegistry::Set<SettingsThemeData>(std::string(SettingsThemeData::Folder) + "/Default",
                                                    theme);
}

// `canvas` may be the game's or a sandbox's; the screen stretches to fill whichever it is given.
void BuildSettingsScreen(GameObject& canvas)
{
    GameObject& object = Child(canvas, "SettingsScreen");
    object.AddComponent<RectTransform>().Stretch();
    object.AddComponent<Platform::CanvasGroup>();
    // The same state as the menu screen's, so the gear belongs to the moment before a run starts.
    object.AddComponent<SettingsScreen>().m_mainState = GameState::GameInit;
    BuildCorner(object);
}
} // namespace GameContent::SettingsContent
