/*
 * Assembles the skin-progress pop-up as a tree of UI objects, from small builders that each make
 * one child, place it and return the component the caller needs. BuildBallProgressScreen stores
 * those components as handles in the SkinUnlockProgression on the card, so the progression finds
 * its pictures, texts and bar without searching for them. The unlock panel is built inactive
 * inside the same card. The click handlers are joined up last, because they need the screen
 * component, which is itself added after the whole tree exists. The sandbox entries prepare the
 * registry and the saved level before running the same builder.
 */
#include "Assets/Content/SkinProgressContent.h"

#include "Assets/Content/MetaContent.h"
#include "Assets/Content/ShowcaseSkinProgress.h"
#include "Assets/Content/UiKit.h"
#include "Assets/Quenlo/Shop/UI/ShopButton.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Skins/SkinUnlockProgression.h"
#include "Assets/scripts/Skins/UnlockPanel.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GameContent::SkinProgressContent
{
namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::Image;
using Platform::RectTransform;
using Platform::TextAnchor;
using Platform::Vector2;
using UiKit::Blue;
using UiKit::Child;
using UiKit::Green;
using UiKit::Ink;
using UiKit::Orange;
using UiKit::Place;
using UiKit::Shade;
using UiKit::White;

// Partly see-through, so the screens below stay visible but dimmed.
const Color Backdrop{0.03f, 0.04f, 0.10f, 0.55f};
const Color Well{0.91f, 0.93f, 0.97f, 1.f};
// Not quite opaque: at alpha 0.88 the skin's own colours still show faintly through the part not
// earned yet.
const Color Shadow{0.13f, 0.15f, 0.27f, 0.88f};
const Color Unearned{0.80f, 0.83f, 0.90f, 1.f};

// The skin's picture and its stand-in: a disc, as a ball looks.
std::shared_ptr<Platform::Sprite> Disc()
{
    // The corner radius of 64 is half the side of 128, so the four corners meet and the panel
    // becomes a full circle.
    return UiKit::RoundedPanel("SkinDisc", 128, 64);
}

// Sliced drawing keeps the corners in shape whatever size the object is stretched to, and
// cornerScale changes how large they appear. Taps are switched off here because most panels are
// only decoration; RoundedButton switches them on again.
Image& Rounded(GameObject& object, const Color& color, float cornerScale = 1.f)
{
    auto& image = object.AddComponent<Image>();
    image.SetSprite(UiKit::RoundedPanel("RoundedPanel", 128, 40));
    image.SetType(Image::Type::Sliced);
    image.SetBorderScale(cornerScale);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The text shrinks to fit its box but not below half of fontSize: with 110 it may go down to 55.
// It stays on one line, and it takes no taps, so a caption lying on a button does not get in the
// way of the button's own image.
Platform::Text& Caption(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                        Vector2 position, Vector2 size, float fontSize, const Color& color)
{
    GameObject& object = Child(parent, name);
    Place(object, anchor, position, size);
    auto& label = object.AddComponent<Platform::Text>();
    label.SetText(text);
    label.SetBestFit(true, fontSize * 0.5f, fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// Builds a button from a rounded panel with a caption centred on it. The text box is 40 narrower
// and 20 lower than the button, and the largest font is 0.55 of the height: the 560 by 150
// continue button gets a 520 by 130 box and a font of at most 82.5.
Platform::Button& RoundedButton(GameObject& parent, const std::string& name, const std::string& text,
                                Vector2 anchor, Vector2 position, Vector2 size, const Color& color)
{
    GameObject& object = Child(parent, name);
    Place(object, anchor, position, size);
    Image& image = Rounded(object, color);
    // Rounded has just turned this off; without turning it on again the button's image would not
    // receive taps.
    image.SetRaycastTarget(true);
    auto& button = object.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&image);
    Caption(object, "Caption", text, Vector2(0.5f), Vector2(0.f), size - Vector2(40.f, 20.f), size.y * 0.55f,
            White);
    return button;
}

// Centres a square picture in its parent, showing the plain disc until a real icon is set. No
// colour is set here, so the caller can tint it, as is done for the mask.
Image& SkinPicture(GameObject& parent, const std::string& name, float size)
{
    GameObject& object = Child(parent, name);
    Place(object, Vector2(0.5f), Vector2(0.f), Vector2(size));
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Disc());
    image.SetRaycastTarget(false);
    return image;
}

// The panel over the card's top once a skin is unlocked: the caption, the skin, the shop button.
UnlockPanel& BuildUnlockPanel(GameObject& card, Platform::Button*& shopButton)
{
    // Anchored to the middle of the card's top edge, so the negative y offsets here lead
    // downwards.
    GameObject& object = Child(card, "UnlockPanel");
    Place(object, Vector2(0.5f, 1.f), Vector2(0.f, -300.f), Vector2(860.f, 560.f));
    Rounded(object, White);
    auto& panel = object.AddComponent<UnlockPanel>();
    panel.m_iconStandIn = Disc();
    Caption(object, "Caption", "Unlocked!", Vector2(0.5f, 1.f), Vector2(0.f, -70.f), Vector2(760.f, 130.f),
            110.f, Green);

    GameObject& well = Child(object, "IconWell");
    Place(well, Vector2(0.5f, 1.f), Vector2(-150.f, -330.f), Vector2(360.f));
    Rounded(well, Well, 2.f);
    panel.m_IconSkin = Platform::Handle<Image>(&SkinPicture(well, "Icon", 300.f));

    Platform::Button& shop = RoundedButton(object, "ShopButton", "Shop", Vector2(0.5f, 1.f),
                                           Vector2(250.f, -330.f), Vector2(280.f, 140.f), Blue);
    // Handed back through the parameter because its click handlers need the screen component,
    // which does not exist yet at this point.
    shopButton = &shop;
    // Hidden from the start; it has to be activated before the player can see the caption or press
    // the shop button.
    object.SetActive(false);
    return panel;
}

// The bar: the filled track, covered from its right end by the part still to earn.
Image& BuildBar(GameObject& card)
{
    // The returned image is the cover and not the orange track, so its fill amount is the share
    // still to earn: a fill of 0.25 leaves three quarters of the orange visible. Code that
    // animates it must lower the fill as progress grows.
    GameObject& frame = Child(card, "ProgressBar");
    Place(frame, Vector2(0.5f, 1.f), Vector2(0.f, -640.f), Vector2(740.f, 90.f));
    Rounded(frame, Ink, 0.9f);
    GameObject& track = Child(frame, "Earned");
    // The inset of 18 on each side leaves 704 by 54 of the 740 by 90 frame, and the dark frame
    // shows around it as a border.
    track.AddComponent<RectTransform>().Stretch(Platform::UiInsets{18.f, 18.f, 18.f, 18.f});
    auto& earned = track.AddComponent<Image>();
    earned.SetColor(Orange);
    earned.SetRaycastTarget(false);
    // A child of the track stretched over it, so the cover has exactly the track's size and is
    // drawn on top of it.
    GameObject& rest = Child(track, "ToEarn");
    rest.AddComponent<RectTransform>().Stretch();
    auto& cover = rest.AddComponent<Image>();
    cover.SetColor(Unearned);
    cover.SetType(Image::Type::Filled);
    cover.SetFillMethod(Image::FillMethod::Horizontal);
    // For a horizontal fill, origin 1 is the right end, so the cover shrinks towards the right and
    // uncovers the orange from the left.
    cover.SetFillOrigin(1);
    cover.SetRaycastTarget(false);
    return cover;
}
} // namespace

void BuildBallProgressScreen(GameObject& canvas)
{
    GameObject& root = Child(canvas, "BallProgressScreen");
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<Platform::CanvasGroup>();
    // Over the screens: the dim backdrop takes the taps meant for what lies below.
    auto& backdrop = root.AddComponent<Image>();
    // Raycasts are not turned off here, unlike on the decorative images, since this one must catch
    // taps.
    backdrop.SetColor(Backdrop);

    GameObject& card = Child(root, "Card");
    Place(card, Vector2(0.5f), Vector2(0.f, -40.f), Vector2(900.f, 1200.f));
    Rounded(card, White);
    auto& progression = card.AddComponent<SkinUnlockProgression>();
    progression.m_iconStandIn = Disc();
    progression.m_collectText =
        Platform::Handle<Platform::Text>(&Caption(card, "Title", "Next ball", Vector2(0.5f, 1.f),
                                                  Vector2(0.f, -95.f), Vector2(760.f, 120.f), 96.f, Ink));

    // The skin in its colours, shaded from the top over the part not earned yet: one filled
    // picture is both the cover and its icon, as the UI has no clipping.
    GameObject& well = Child(card, "IconWell");
    Place(well, Vector2(0.5f, 1.f), Vector2(0.f, -350.f), Vector2(380.f));
    Rounded(well, Well, 2.f);
    Image& icon = SkinPicture(well, "Icon", 300.f);
    progression.m_iconSkin = Platform::Handle<Image>(&icon);
    // The mask is a child of the icon with the same size of 300, so the two discs line up and the
    // mask is drawn on top. A fill of 0.4 darkens the top 40 percent.
    Image& mask = SkinPicture(icon.GetGameObject(), "Mask", 300.f);
    mask.SetColor(Shadow);
    mask.SetType(Image::Type::Filled);
    mask.SetFillMethod(Image::FillMethod::Vertical);
    // For a vertical fill, origin 1 is the top, so the shade draws back upwards as its fill falls.
    mask.SetFillOrigin(1);
    progression.m_iconMask = Platform::Handle<Image>(&mask);
    progression.m_maskProgression = Platform::Handle<Image>(&mask);

    progression.m_progressBarAnim = Platform::Handle<Image>(&BuildBar(card));
    progression.m_textUnlock = Platform::Handle<Platform::Text>(&Caption(
        card, "Percent", "0%", Vector2(0.5f, 1.f), Vector2(0.f, -770.f), Vector2(420.f, 130.f), 110.f, Ink));
    Platform::Button& next = RoundedButton(card, "ContinueButton", "Continue", Vector2(0.5f, 0.f),
                                           Vector2(0.f, 150.f), Vector2(560.f, 150.f), Green);
    // BuildUnlockPanel assigns this on its single path, so it is set before the handlers below
    // dereference it.
    Platform::Button* shop = nullptr;
    UnlockPanel& panel = BuildUnlockPanel(card, shop);
    progression.m_UnlockPanel = Platform::Handle<UnlockPanel>(&panel);

    // Made last, so its creation finds the progression among its children.
    auto& screen = root.AddComponent<BallProgressScreen>();
    next.onClick.Add(&screen, &BallProgressScreen::ClosePopUp);
    // The pop-up closes first (the next level and its menu come up), then the menu gives way to
    // the shop.
    shop->onClick.Add(&screen, &BallProgressScreen::ClosePopUp);
    shop->onClick.Add(&panel, &UnlockPanel::ShopButtonPressed);
    auto& opener = shop->GetGameObject().AddComponent<Quenlo::Meta::Shop::UI::ShopButton>();
    opener.isVisibleWithShop = false;
    opener.root = Platform::Handle<GameObject>(&shop->GetGameObject());
    shop->onClick.Add(&opener, &Quenlo::Meta::Shop::UI::ShopButton::ShowShop);
}

namespace
{
// The pop-up alone over the player's meta records, opened as after finishing `level`.
GameObject& SandboxPopUp(int32_t level)
{
    // Comes first because the pop-up's builder requires the registry.
    BuildMetaRegistry();
    if (!PlayDataSP::control)
        GameObject::Create("SavedData").AddComponent<PlayDataSP>();
    // Relies on PlayDataSP having set `control` by the time it is added. The level is written
    // before the pop-up is built, so its components find the right value from the start.
    PlayDataSP::control->level = level;
    GameObject& canvas = GameObject::Create("SandboxSkinProgress");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    // Made before the pop-up so that it lies underneath and gives the dim backdrop something to
    // cover.
    GameObject& behind = Child(canvas, "Behind");
    behind.AddComponent<RectTransform>().Stretch();
    Rounded(behind, Shade);
    BuildBallProgressScreen(canvas);
    canvas.AddComponent<ShowcaseSkinProgress>();
    return canvas;
}
} // namespace

// Hands over builders, not finished objects: each call of one makes a new canvas, but all share
// the same PlayDataSP and overwrite its level.
void Register()
{
    // From a fresh start the next ball is due at level 5: level 3 needs three levels, level 5 one.
    Platform::Templates::Register(FillingSandbox, []() -> GameObject& { return SandboxPopUp(3); });
    Platform::Templates::Register(UnlockedSandbox, []() -> GameObject& { return SandboxPopUp(5); });
}
} // namespace GameContent::SkinProgressContent
