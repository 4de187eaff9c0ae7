/*
 * Shows the local SDK's rewarded video as a card over the game. Create builds the canvas, card,
 * labels and close button once and hides the card; after that LateUpdate reads the SDK's state
 * each frame and copies it onto them. Control runs the other way only through the close button,
 * which calls the SDK and leaves the card for LateUpdate to hide.
 */
#include "App/Racer/VideoOverlay.h"

#include "Assets/Content/UiKit.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/LocalSdk.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <cmath>
#include <string>

namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using UiKit::Place;

// Makes one centred white line of text that may shrink from `size` down to 24 to fit its box. It
// is no raycast target, so a tap on the "X" is left to the close button's image behind it.
Platform::Text& Label(GameObject& parent, const char* name, float size, Vector2 position, Vector2 box)
{
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    Place(object, Vector2(0.5f), position, box);
    auto& text = object.AddComponent<Platform::Text>();
    text.SetFontSize(size);
    text.SetBestFit(true, 24.f, size);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetWrap(false);
    text.SetColor(Color{1.f, 1.f, 1.f, 1.f});
    text.SetRaycastTarget(false);
    return text;
}
} // namespace

VideoOverlay& VideoOverlay::Create(Platform::World& world, Platform::Sdk::LocalSdk& sdk)
{
    GameObject& root = GameObject::Create("RewardedVideoOverlay");
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetScaleMode(Platform::Canvas::ScaleMode::Expand);
    canvas.SetSortingOrder(SortingOrder);
    root.AddComponent<RectTransform>();
    VideoOverlay& overlay = root.AddComponent<VideoOverlay>();
    // A plain pointer that LateUpdate and Close use without a null check, so it has to be set
    // before either runs.
    overlay.m_sdk = &sdk;

    // The card catches every tap that lands anywhere on the screen.
    GameObject& card = GameObject::Create("Card", &root.GetTransform());
    card.AddComponent<RectTransform>().Stretch();
    auto& shade = card.AddComponent<Platform::Image>();
    shade.SetColor(Color{0.04f, 0.05f, 0.09f, 0.94f});
    shade.SetRaycastTarget(true);
    overlay.m_card = Platform::Handle<GameObject>(&card);
    Label(card, "Heading", 72.f, Vector2(0.f, 260.f), Vector2(900.f, 120.f)).SetText("Rewarded video");
    overlay.m_title = Platform::Handle<Platform::Text>(
        &Label(card, "Placement", 48.f, Vector2(0.f, 150.f), Vector2(900.f, 80.f)));
    overlay.m_countdown = Platform::Handle<Platform::Text>(
        &Label(card, "Countdown", 220.f, Vector2(0.f, -40.f), Vector2(600.f, 260.f)));

    GameObject& close = GameObject::Create("Close", &card.GetTransform());
    Place(close, Vector2(1.f, 1.f), Vector2(-110.f, -150.f), Vector2(140.f, 140.f));
    auto& closeImage = close.AddComponent<Platform::Image>();
    closeImage.SetColor(Color{0.85f, 0.85f, 0.9f, 1.f});
    closeImage.SetRaycastTarget(true);
    auto& button = close.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&closeImage);
    button.onClick.Add(&overlay, &VideoOverlay::Close);
    Platform::Text& cross = Label(close, "Cross", 96.f, Vector2(0.f), Vector2(140.f, 140.f));
    cross.SetText("X");
    cross.SetColor(Color{0.1f, 0.1f, 0.15f, 1.f});
    overlay.m_close = Platform::Handle<Platform::Button>(&button);

    // Only the card is hidden. The component sits on the root, which stays active, so LateUpdate
    // keeps running and can show the card again.
    card.SetActive(false);
    world.KeepAcrossSceneLoads(root);
    return overlay;
}

// After the frame's updates, so a video asked for this frame covers the screen before the next taps.
void VideoOverlay::LateUpdate()
{
    // One copy of the state serves the whole update, so the card, texts and button all show the
    // same moment.
    const Platform::Sdk::RewardedVideoOverlay state = m_sdk->Overlay();
    GameObject* card = m_card.Get();
    if (!card)
        return;
    // Switches the card only when its state differs from the SDK's, not every frame.
    if (card->ActiveSelf() != state.playing)
        card->SetActive(state.playing);
    if (!state.playing)
        return;
    if (Platform::Text* title = m_title.Get())
        title->SetText(state.placement);
    // Rounds up, so 4.2 seconds left shows 5 and 0 appears only once no time is left.
    if (Platform::Text* countdown = m_countdown.Get())
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(state.secondsLeft))));
    if (Platform::Button* close = m_close.Get())
        if (close->GetGameObject().ActiveSelf() != state.closeButtonShown)
            close->GetGameObject().SetActive(state.closeButtonShown);
}

// Changes nothing on screen itself; the card goes when LateUpdate finds that the SDK no longer
// reports a playing video.
void VideoOverlay::Close()
{
    m_sdk->CloseRewardedVideo();
}
