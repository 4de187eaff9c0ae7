/*
 * Drives the UI event system with injected touches and checks which graphic receives them. The
 * fixture builds a panel with a button and a label, and counts the button's down, up and click
 * callbacks. Touches are injected in screen pixels and take effect on the next world tick, so the
 * tests tick between a press and its release. Position queries such as IsPositionOverUI are asked
 * directly, without a touch.
 */
#include "Platform/UI/EventSystem.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UiFixture.h"

using namespace Platform;

namespace
{
struct ButtonFixture : UiFixture
{
    Input* input = nullptr;
    EventSystem* events = nullptr;
    Button* button = nullptr;
    GameObject* panel = nullptr;
    int clicks = 0, downs = 0, ups = 0;

    void SetUp() override
    {
        // Has to run first: the base fixture provides the canvas that the panel is attached to.
        UiFixture::SetUp();
        input = &world.AddSystem<Input>();
        input->SetScreenSize(540, 960);
        events = &world.AddSystem<EventSystem>();
        // A panel at the bottom; a button in it occupying screen x 270..490, y 60..160.
        panel = &Child("Panel", *canvas, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {-80.f, 360.f});
        panel->AddComponent<CanvasGroup>();
        panel->AddComponent<Image>();
        GameObject& b =
            Child("Button", *panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {220.f, 0.f}, {440.f, 200.f});
        b.AddComponent<Image>();
        button = &b.AddComponent<Button>();
        // A label over the button does not take the hit: the button under it does.
        GameObject& label = Child("Label", b, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
        label.AddComponent<Text>().SetRaycastTarget(false);
        button->onClick.Add(Delegate<>::Entry(this, [this] { ++clicks; }));
        button->onDown.Add(Delegate<>::Entry(this, [this] { ++downs; }));
        button->onUp.Add(Delegate<>::Entry(this, [this] { ++ups; }));
    }
    // Presses and releases finger 0 on separate frames. The last tick brings no new input and
    // keeps one tap apart from the next.
    void Tap(Vector2 down, Vector2 up)
    {
        input->InjectDown(0, down);
        world.Tick();
        input->InjectUp(0, up);
        world.Tick();
        world.Tick();
    }
};
} // namespace

TEST_F(ButtonFixture, TouchOnTheButtonClicksAndIsOverUi)
{
    input->InjectDown(0, Vector2(380.f, 110.f));
    world.Tick();
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    // The finger has drifted two pixels but is still on the button, so this counts as a click.
    input->InjectUp(0, Vector2(382.f, 112.f));
    world.Tick();
    EXPECT_TRUE(Input::IsPointerOverUI(0)); // still answered on the release frame
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonFixture, TouchesBesideTheUiAreNotOverIt)
{
    // Above the panel, in the 3D scene.
    input->InjectDown(0, Vector2(380.f, 400.f));
    world.Tick();
    EXPECT_FALSE(Input::IsPointerOverUI(0));
    input->InjectUp(0, Vector2(380.f, 400.f));
    world.Tick();
    EXPECT_EQ(clicks + downs + ups, 0);
    // On the panel beside the button: over UI (the panel image blocks) but no click.
    Tap(Vector2(100.f, 110.f), Vector2(100.f, 110.f));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events->IsPositionOverUI(Vector2(100.f, 110.f)));
    // x = 10 lies left of the panel, which begins at 20, so nothing is hit there.
    EXPECT_FALSE(events->IsPositionOverUI(Vector2(10.f, 110.f)));
}

TEST_F(ButtonFixture, ReleasingElsewhereOrDisabledGivesNoClick)
{
    Tap(Vector2(380.f, 110.f), Vector2(380.f, 400.f));
    EXPECT_EQ(downs, 1);
    // The button that was pressed still gets its up event when the finger leaves it; just the
    // click is withheld.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(false);
    Tap(Vector2(380.f, 110.f), Vector2(380.f, 110.f));
    EXPECT_EQ(clicks, 0);
    // Still 1 from the first tap: a button that is not interactable gets no down event either.
    EXPECT_EQ(downs, 1);
    button->SetInteractable(true);

    panel->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(Vector2(380.f, 110.f), Vector2(380.f, 110.f));
    EXPECT_EQ(clicks, 0);
    panel->GetComponent<CanvasGroup>()->SetInteractable(true);
    Tap(Vector2(380.f, 110.f), Vector2(380.f, 110.f));
    // With both switches back on the same tap clicks, which shows that the zeros above came from
    // the switches and not from a missed position.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, GroupsThatDoNotBlockLetPointersThrough)
{
    CanvasGroup& group = *panel->GetComponent<CanvasGroup>();
    // The setting reaches down the hierarchy, so it lets pointers through the button as well as
    // the panel's own image.
    group.SetBlocksRaycasts(false);
    EXPECT_FALSE(events->IsPositionOverUI(Vector2(380.f, 110.f)));
    Tap(Vector2(380.f, 110.f), Vector2(380.f, 110.f));
    EXPECT_EQ(clicks, 0);
    // An inner group that ignores its parents blocks again.
    auto& inner = button->GetGameObject().AddComponent<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(events->IsPositionOverUI(Vector2(380.f, 110.f)));
    // The panel stays open to pointers, because the inner group covers just the button and what is
    // under it.
    EXPECT_FALSE(events->IsPositionOverUI(Vector2(100.f, 110.f)));
    // Inactive objects are not hit.
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(events->IsPositionOverUI(Vector2(380.f, 110.f)));
}

TEST_F(ButtonFixture, TopMostGraphicWins)
{
    // A later sibling covering the button takes the hit, so the button gets no click.
    GameObject& cover = Child("Cover", *panel, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    cover.AddComponent<Image>();
    const std::vector<Graphic*> hits = events->RaycastAll(Vector2(380.f, 110.f));
    // Cover, button and panel, topmost first. The label is in the same place but is missing
    // because it is not a raycast target.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0]->GetGameObject(), &cover);
    EXPECT_EQ(&hits[1]->GetGameObject(), &button->GetGameObject());
    Tap(Vector2(380.f, 110.f), Vector2(380.f, 110.f));
    EXPECT_EQ(clicks, 0);
}
