/*
 * Drives a Toggle with injected touches and checks its state, its check mark and the changes it
 * reports. The fixture builds a panel with a CanvasGroup, a switch inside it and a check image
 * over the switch, and records each notification in changes. A touch goes into Input and takes
 * effect when the world ticks.
 */
#include "Platform/UI/Toggle.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "UiFixture.h"

#include <vector>

using namespace Platform;

namespace
{
struct ToggleFixture : UiFixture
{
    Input* input = nullptr;
    Toggle* toggle = nullptr;
    Image* check = nullptr;
    GameObject* panel = nullptr;
    std::vector<bool> changes;

    void SetUp() override
    {
        // The base set-up has to run first, since the canvas is used below.
        UiFixture::SetUp();
        input = &world.AddSystem<Input>();
        // Touch positions are in the same 540 x 960 pixels as the rectangles worked out below.
        input->SetScreenSize(540, 960);
        world.AddSystem<EventSystem>();
        // A panel filling the screen; the switch at screen x 220..320, y 430..530.
        panel = &Child("Panel", *canvas, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
        panel->AddComponent<CanvasGroup>();
        GameObject& t =
            Child("Switch", *panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 200.f});
        t.AddComponent<Image>();
        toggle = &t.AddComponent<Toggle>();
        GameObject& c = Child("Check", t, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
        check = &c.AddComponent<Image>();
        // The check covers the whole switch, so it is taken out of hit testing and the touch lands
        // on the switch's own image.
        check->SetRaycastTarget(false);
        toggle->SetGraphic(check);
        toggle->onValueChanged.Add(Delegate<bool>::Entry(this, [this](bool on) { changes.push_back(on); }));
    }
    // Press and release go into separate frames at one point, the centre of the switch, so that
    // the toggle sees a press and then a release.
    void Tap()
    {
        input->InjectDown(0, Vector2(270.f, 480.f));
        world.Tick();
        input->InjectUp(0, Vector2(270.f, 480.f));
        world.Tick();
    }
};
} // namespace

TEST_F(ToggleFixture, TapsFlipTheStateAndReportIt)
{
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    Tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleFixture, SettingTheStateReportsOnlyChanges)
{
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // The silent change still updates the check mark. It also makes the next call a real change,
    // which is why changes holds true twice with no false between.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->Enabled());
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

TEST_F(ToggleFixture, NotInteractableItIgnoresTaps)
{
    toggle->SetInteractable(false);
    Tap();
    // The toggle's own flag is restored before the group is switched off, so the second tap is
    // blocked by the group alone.
    toggle->SetInteractable(true);
    panel->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    panel->GetComponent<CanvasGroup>()->SetInteractable(true);
    // One tap must now turn it on, which shows that the blocked taps left nothing pending.
    Tap();
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ToggleFixture, ATapFindsTheSwitchWhereItsLayoutGroupPutItBeforeAnyDrawing)
{
    // The switch moves into a row at the bottom-left: screen x 0..100, y 0..100 (centred in the row
    // it would be at x 50..150).
    GameObject& row = Child("Row", *panel, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {400.f, 200.f});
    row.AddComponent<HorizontalLayoutGroup>();
    toggle->GetTransform().SetParent(&row.GetTransform(), false);
    // The point (20, 50) is inside the laid-out switch but left of where it would be if centred in
    // the row. Tap isn't used because it presses the middle of the screen, where the switch no
    // longer is.
    input->InjectDown(0, Vector2(20.f, 50.f));
    world.Tick();
    input->InjectUp(0, Vector2(20.f, 50.f));
    world.Tick();
    EXPECT_TRUE(toggle->IsOn());
}
