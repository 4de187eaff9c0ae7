// The simulated rewarded video as a player meets it: a card over the whole game that swallows taps
// meant for the game beneath, counts down, and whose close button ends the video unwatched.
#include "App/Racer/VideoOverlay.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Host/HeadlessHost.h"
#include "Platform/Input/Input.h"
#include "Platform/Sdk/LocalSdk.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Platform;

namespace
{
struct OverlayWorld
{
    Sdk::LocalSdk sdk{[]
                      {
                          Sdk::LocalSdkConfig config;
                          config.initDelaySeconds = 0.0;
                          config.rewardedVideoLoadSeconds = 0.5;
                          config.rewardedVideoSeconds = 5.0;
                          config.closeButtonDelaySeconds = 1.0;
                          return config;
                      }()};
    World world{std::make_unique<VirtualClock>(1.0 / 60.0)};
    HeadlessHost host{540, 960};
    VideoOverlay* overlay = nullptr;
    int gameTaps = 0;
    std::vector<bool> outcomes;

    OverlayWorld()
    {
        host.Attach(world);
        // The game's own full-screen button, on an ordinary canvas.
        GameObject& canvas = GameObject::Create("GameCanvas");
        canvas.AddComponent<Canvas>().SetSortingOrder(10);
        canvas.AddComponent<RectTransform>();
        GameObject& area = GameObject::Create("TapArea", &canvas.GetTransform());
        area.AddComponent<RectTransform>().Stretch();
        auto& image = area.AddComponent<Image>();
        image.SetRaycastTarget(true);
        area.AddComponent<Button>().onClick.Add(Delegate<>::Entry(this, [this] { ++gameTaps; }));
        overlay = &VideoOverlay::Create(world, sdk);
        Run(1.0); // the first video loads
    }
    void Frame()
    {
        world.Tick();
        sdk.Update(world.GetTime().unscaledDeltaTime);
    }
    void Run(double seconds)
    {
        for (int i = 0; i < int(seconds * 60.0 + 0.5); ++i)
            Frame();
    }
    void Tap(Vector2 at)
    {
        Input& input = *world.GetSystem<Input>();
        input.InjectDown(0, at);
        Frame();
        input.InjectUp(0, at);
        Frame();
    }
    void Play()
    {
        ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
        sdk.ShowRewardedVideo([this](bool watched) { outcomes.push_back(watched); }, "RvButtonSkip");
        Frame();
    }
    // The close button's centre in screen pixels (540 x 960 shows the 1080 x 1920 canvas at half).
    static Vector2 ClosePoint() { return Vector2(540.f - 55.f, 960.f - 75.f); }
};
} // namespace

TEST(VideoOverlay, CoversTheGameWhilePlayingAndItsTapsNeverReachTheGame)
{
    OverlayWorld w;
    w.Tap(Vector2(270.f, 480.f));
    EXPECT_EQ(w.gameTaps, 1) << "without a video the game takes the tap";
    EXPECT_FALSE(w.overlay->Card()->ActiveSelf());

    w.Play();
    EXPECT_TRUE(w.overlay->Card()->ActiveSelf());
    w.Tap(Vector2(270.f, 480.f));
    w.Tap(OverlayWorld::ClosePoint()); // too early: the close button is not there yet
    EXPECT_EQ(w.gameTaps, 1);
    EXPECT_TRUE(w.sdk.Overlay().playing);

    w.Run(5.0);
    EXPECT_EQ(w.outcomes, (std::vector<bool>{true}));
    EXPECT_FALSE(w.overlay->Card()->ActiveSelf());
    w.Tap(Vector2(270.f, 480.f));
    EXPECT_EQ(w.gameTaps, 2) << "the game takes taps again once the video is over";
}

TEST(VideoOverlay, TheCloseButtonEndsTheVideoUnwatched)
{
    OverlayWorld w;
    w.Play();
    w.Run(1.1);
    ASSERT_TRUE(w.overlay->CloseButton()->GetGameObject().ActiveInHierarchy());
    w.Tap(OverlayWorld::ClosePoint());
    w.Frame();
    EXPECT_EQ(w.outcomes, (std::vector<bool>{false}));
    EXPECT_FALSE(w.overlay->Card()->ActiveSelf());
    EXPECT_EQ(w.gameTaps, 0);
}
