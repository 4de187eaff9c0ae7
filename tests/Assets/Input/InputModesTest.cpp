// The aiming modes as the input manager makes and drives them, on a 1000-pixel-wide screen.
#include "Assets/Input/InputTestWorld.h"
#include "Assets/scripts/Input/InputAutoShootPercentPosition.h"
#include "Assets/scripts/Input/InputDeltaSensitivity.h"
#include "Assets/scripts/Input/InputPercentPosition.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
constexpr float Eps = 1e-5f;

void ExpectAim(const InputTestWorld& t, float x, float y, const char* when)
{
    EXPECT_NEAR(t.Aim().x, x, Eps) << when;
    EXPECT_NEAR(t.Aim().y, y, Eps) << when;
}

void EnterFinishMode(InputTestWorld& t)
{
    t.manager->OnStateChanged(GameState::FinishMode, GameState::GameMode);
}
} // namespace

TEST(InputManager, ScreenPositionsScaleBothAxesByTheWidthOrEachByItsOwnSide)
{
    InputTestWorld t;
    const Platform::Vector2 p = InputManager::ScreenToPercentPos({250.f, 1500.f});
    EXPECT_FLOAT_EQ(p.x, -0.5f);
    EXPECT_FLOAT_EQ(p.y, 2.f);
    const Platform::Vector2 r = InputManager::RealScreenToPercentPos({250.f, 1500.f});
    EXPECT_FLOAT_EQ(r.x, -0.5f);
    EXPECT_FLOAT_EQ(r.y, 0.5f);
    EXPECT_EQ(InputManager::ScreenResolution(), Platform::Vector2(1000.f, 1000.f));
}

TEST(InputPercentPosition, ClampsToTheBoxAndSlidesTheAnchorSoMovingBackAnswersAtOnce)
{
    InputTestWorld t;
    t.manager->Init();
    ASSERT_NE(dynamic_cast<InputPercentPosition*>(t.manager->InputType().get()), nullptr);

    t.Down(500.f, 500.f);
    ExpectAim(t, 0.f, 0.f, "down");
    t.Move(600.f, 500.f);
    ExpectAim(t, 0.25f, 0.f, "100 px right");
    t.Move(900.f, 500.f);
    ExpectAim(t, 0.8f, 0.f, "400 px right, clamped");
    t.Move(860.f, 500.f); // the anchor is now 320 px left of the finger
    ExpectAim(t, 0.7f, 0.f, "40 px back");

    t.Move(100.f, 500.f);
    ExpectAim(t, -0.9f, 0.f, "far left, clamped");
    t.Move(140.f, 500.f);
    ExpectAim(t, -0.8f, 0.f, "40 px back from the left");

    t.Move(140.f, 1500.f); // vertical bounds: 0.9 and -0.9
    ExpectAim(t, -0.8f, 0.9f, "far up");
    t.Move(140.f, 1460.f);
    ExpectAim(t, -0.8f, 0.8f, "40 px down again");
    t.Move(140.f, 100.f);
    ExpectAim(t, -0.8f, -0.9f, "far down");

    // Lifting anchors under the finger again: the next gesture starts from zero wherever it is.
    t.Up(140.f, 100.f);
    ExpectAim(t, 0.f, 0.f, "up");
    t.Down(700.f, 1200.f);
    t.Move(740.f, 1200.f);
    ExpectAim(t, 0.1f, 0.f, "next gesture");
}

TEST(InputDeltaSensitivity, MovesByTheFingersTravelTimesTheSensitivityWithoutBound)
{
    InputTestWorld t;
    RemoteConfigLoader::ABTestingConfig.easyAiming = true;
    t.manager->Init();
    InputDeltaSensitivity& mode = t.Mode<InputDeltaSensitivity>();
    EXPECT_EQ(mode.InitialSensitivity(), Platform::Vector2(1.3f, 1.3f));

    t.Down(500.f, 500.f);
    ExpectAim(t, 0.f, 0.2f, "down");
    t.Move(500.f, 1500.f); // the screen width's worth of pixels straight up
    ExpectAim(t, 0.f, 2.8f, "up by W: +2.6, no clamp");
    EXPECT_NEAR(mode.RawDeltaMove01().y, 2.f, Eps);

    // A changed sensitivity scales only the travel from then on; the raw delta stays unscaled.
    mode.SetSensitivity(mode.InitialSensitivity() * 0.5f);
    t.Move(600.f, 1500.f);
    ExpectAim(t, 0.13f, 2.8f, "100 px right at half sensitivity");
    EXPECT_NEAR(mode.RawDeltaMove01().x, 0.2f, Eps);
    EXPECT_NEAR(mode.DeltaMove().x, 0.13f, Eps);

    t.Up(600.f, 1500.f);
    ExpectAim(t, 0.f, 0.2f, "up");
    t.Down(100.f, 100.f);
    t.Move(100.f, 110.f);
    ExpectAim(t, 0.f, 0.2f + 0.02f * 0.65f, "next gesture starts over, sensitivity kept");
}

TEST(InputAutoShootPercentPosition, CarriesEachGesturesOffsetToTheNextTouch)
{
    InputTestWorld t;
    EnterFinishMode(t);
    InputAutoShootPercentPosition& mode = t.Mode<InputAutoShootPercentPosition>();
    ExpectAim(t, 0.f, 0.25f, "made");

    t.Down(500.f, 500.f);
    ExpectAim(t, 0.f, 0.25f, "first touch");
    t.Move(500.f, 540.f);
    ExpectAim(t, 0.f, 0.35f, "0.1 higher");
    t.Up(500.f, 540.f);
    t.Down(200.f, 1700.f);
    ExpectAim(t, 0.f, 0.35f, "next touch starts where the last gesture ended");

    // An excess above the box is taken out of the carried offset first.
    t.Move(200.f, 1980.f); // v.y = 0.35 + 0.7: 0.15 over
    ExpectAim(t, 0.f, 0.9f, "clamped by the offset");
    EXPECT_NEAR(mode.AutoshootCumulativeInput().y, 0.2f, Eps);
    t.Move(200.f, 1940.f);
    ExpectAim(t, 0.f, 0.8f, "40 px back down");
}

TEST(InputAutoShootPercentPosition, AnAnchorThatSlidesIsPlacedByTheBoundAloneWithTheOffsetOnTop)
{
    InputTestWorld t;
    EnterFinishMode(t);
    InputAutoShootPercentPosition& mode = t.Mode<InputAutoShootPercentPosition>();
    t.Down(500.f, 1000.f);
    // 600 px down: v.y = 0.25 - 1.5 = -1.25, below -0.9; the positive offset cannot absorb it, so
    // the anchor goes to m - (-0.9) x W / s = 760 and the offset still adds its 0.25.
    t.Move(500.f, 400.f);
    ExpectAim(t, 0.f, -0.65f, "the bound plus the carried offset");
    EXPECT_NEAR(mode.AutoshootCumulativeInput().y, 0.25f, Eps);
    t.Move(500.f, 440.f);
    ExpectAim(t, 0.f, -0.55f, "answers at once on the way back");

    // X has no carried offset yet, so it clamps like the percent mode.
    t.Move(1000.f, 440.f);
    ExpectAim(t, 0.8f, -0.55f, "far right");
    t.Up(1000.f, 440.f);
    EXPECT_NEAR(mode.AutoshootCumulativeInput().x, 0.8f, Eps);
    EXPECT_NEAR(mode.AutoshootCumulativeInput().y, -0.55f, Eps);

    // Next gesture: pushing further right is absorbed by the carried x until it is used up.
    t.Down(500.f, 1000.f);
    t.Move(540.f, 1000.f); // v.x = 0.9: 0.1 over, taken from c.x
    ExpectAim(t, 0.8f, -0.55f, "absorbed");
    EXPECT_NEAR(mode.AutoshootCumulativeInput().x, 0.7f, Eps);
    // With a carried offset above the box, the anchor's bound lets the aim exceed the box by it.
    t.Move(1000.f, 1000.f); // v.x = 1.15 + 0.7 = 1.85: 1.05 over, more than c.x holds
    ExpectAim(t, 1.5f, -0.55f, "bound 0.8 plus the carried 0.7");
}

TEST(InputManager, AGestureKeepsTheScreenWidthItStartedWith)
{
    struct Case
    {
        const char* mode;
        std::function<void(InputTestWorld&)> enter;
    };
    const Case cases[] = {
        {"percent", [](InputTestWorld& t) { t.manager->Init(); }},
        {"delta",
         [](InputTestWorld& t)
         {
             RemoteConfigLoader::ABTestingConfig.easyAiming = true;
             t.manager->Init();
         }},
        {"auto-shoot", [](InputTestWorld& t) { EnterFinishMode(t); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        InputTestWorld t;
        c.enter(t);
        t.Down(500.f, 500.f);
        const Platform::Vector2 start = t.Aim();
        t.input.SetScreenSize(500, 1000); // the window is resized mid-drag
        t.Move(540.f, 500.f);
        const float scale = c.mode == std::string("delta") ? 2.f * 1.3f : 2.5f;
        EXPECT_NEAR(t.Aim().x - start.x, scale * 40.f / 1000.f, Eps) << "still the width at touch-down";
        t.Up(540.f, 500.f);
        t.Down(100.f, 500.f);
        const Platform::Vector2 next = t.Aim();
        t.Move(140.f, 500.f);
        EXPECT_NEAR(t.Aim().x - next.x, scale * 40.f / 500.f, Eps) << "the next gesture takes the new width";
    }
}
