#include "Platform/Sdk/LocalSdk.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Platform::Sdk
{
namespace
{
// Many numbers in the tests rest on these values: init takes 1 s, a video loads in 2 s and plays
// for 5 s, and its close button appears after 1 s. Changing one means reworking the steps below.
LocalSdkConfig TestConfig()
{
    LocalSdkConfig config;
    config.initDelaySeconds = 1.0;
    config.cohortName = "CohortB";
    config.rewardedVideoLoadSeconds = 2.0;
    config.rewardedVideoSeconds = 5.0;
    config.closeButtonDelaySeconds = 1.0;
    config.consentApplies = false;
    return config;
}

// Steps of a quarter second add up exactly, so boundaries are hit on the frame they are due.
void Advance(PublisherSdk& sdk, double seconds, double step = 0.25)
{
    // Runs whole steps only, so a span that is not a multiple of the step is rounded up: 0.3 s
    // would give two updates and move the clock by 0.5 s. Zero or less gives no update at all.
    for (double done = 0.0; done < seconds; done += step)
        sdk.Update(step);
}

class LocalSdkTest : public testing::Test
{
protected:
    // A new SDK for each test, with its clock at zero and no updates run yet.
    LocalSdk sdk{TestConfig()};

    // Init at 1 s, first video loaded at 3 s.
    void UntilVideoLoaded()
    {
        Advance(sdk, 3.0);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
    }
};

TEST_F(LocalSdkTest, InitFinishesAtTheDelayAndNotBefore)
{
    int told = 0;
    sdk.SubscribeInitFinished([&] { ++told; });

    // 0.5 and 0.25 make 0.75, one step short of the 1 s delay. The third step lands exactly on it.
    sdk.Update(0.5);
    sdk.Update(0.25);
    EXPECT_FALSE(sdk.IsInitFinished());
    EXPECT_EQ(told, 0);

    sdk.Update(0.25);
    EXPECT_TRUE(sdk.IsInitFinished());
    EXPECT_EQ(told, 1);

    // Further updates after init must not tell the same listener again.
    Advance(sdk, 3.0);
    EXPECT_EQ(told, 1);
}

TEST_F(LocalSdkTest, LateInitSubscriberIsToldOnceFromTheNextUpdate)
{
    Advance(sdk, 1.0);
    ASSERT_TRUE(sdk.IsInitFinished());

    int told = 0;
    // Init is already over, so the listener has missed the event. It still gets it, from the next
    // update rather than from inside this call.
    sdk.SubscribeInitFinished([&] { ++told; });
    EXPECT_EQ(told, 0) << "told inside the subscribing call";
    sdk.Update(0.0);
    EXPECT_EQ(told, 1);
    Advance(sdk, 1.0);
    EXPECT_EQ(told, 1);
}

TEST_F(LocalSdkTest, UnsubscribedInitListenersAreNotTold)
{
    std::vector<std::string> told;
    // Declared ahead of the first listener, which captures it by reference. It gets its real value
    // below, before any listener runs.
    SubscriptionId second = 0;
    const SubscriptionId first = sdk.SubscribeInitFinished(
        [&]
        {
            told.push_back("first");
            // Removes a listener while the round of notifications is under way. The second one has
            // not been told yet, so it must be skipped, and the fourth must still be reached.
            sdk.UnsubscribeInitFinished(second);
        });
    second = sdk.SubscribeInitFinished([&] { told.push_back("second"); });
    const SubscriptionId third = sdk.SubscribeInitFinished([&] { told.push_back("third"); });
    sdk.SubscribeInitFinished([&] { told.push_back("fourth"); });
    sdk.UnsubscribeInitFinished(third);

    Advance(sdk, 1.0);
    EXPECT_EQ(told, (std::vector<std::string>{"first", "fourth"}));
    (void)first;
}

TEST_F(LocalSdkTest, CohortIsTheConfiguredOne)
{
    EXPECT_EQ(sdk.CohortName(), "CohortB");
}

TEST_F(LocalSdkTest, RewardedVideoLoadsAfterInit)
{
    Advance(sdk, 1.0);
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    // 1 + 1.75 = 2.75 s, a quarter second before the load is due at 3 s.
    Advance(sdk, 1.75);
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    sdk.Update(0.25);
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST_F(LocalSdkTest, AvailabilitySubscriberHearsCurrentValueThenEveryChange)
{
    std::vector<bool> heard;
    sdk.SubscribeRewardedVideoAvailability([&](bool available) { heard.push_back(available); });
    EXPECT_TRUE(heard.empty()) << "told inside the subscribing call";

    sdk.Update(0.0);
    // The first report is the current value, even though nothing has changed since subscribing.
    EXPECT_EQ(heard, (std::vector<bool>{false}));

    // Init finishes on the way at 1 s, but the video is still unavailable then, so only the change
    // at 3 s adds an entry.
    UntilVideoLoaded();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    sdk.ShowRewardedVideo([](bool) {}, "RvButtonSkip");
    // The direct answer changes within the show call, while the subscriber hears of it from the
    // next update.
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    sdk.Update(0.0);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));

    // The video ends at 5 s, the next one loads 2 s later.
    Advance(sdk, 6.75);
    // 6.75 s is one step short of the 5 s of playing plus 2 s of loading, so the availability has
    // not changed yet.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    sdk.Update(0.25);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
}

TEST_F(LocalSdkTest, UnchangedAvailabilityIsNotReportedAgain)
{
    UntilVideoLoaded();
    std::vector<bool> heard;
    sdk.SubscribeRewardedVideoAvailability([&](bool available) { heard.push_back(available); });
    sdk.Update(0.0);
    ASSERT_EQ(heard, (std::vector<bool>{true}));

    // Subscribed and removed before any update, so even the initial report must not arrive. The
    // updates that follow would trip FAIL if it did.
    sdk.UnsubscribeRewardedVideoAvailability(sdk.SubscribeRewardedVideoAvailability([&](bool) { FAIL(); }));
    Advance(sdk, 1.0);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(LocalSdkTest, WatchedVideoCompletesTrueAtItsEnd)
{
    UntilVideoLoaded();
    std::vector<bool> outcomes;
    sdk.ShowRewardedVideo([&](bool completed) { outcomes.push_back(completed); }, "RvButtonMultiplier");

    // The overlay is held as a copy, so it has to be read again after time has moved.
    RewardedVideoOverlay overlay = sdk.Overlay();
    EXPECT_TRUE(overlay.playing);
    EXPECT_EQ(overlay.placement, "RvButtonMultiplier");
    EXPECT_DOUBLE_EQ(overlay.secondsLeft, 5.0);
    EXPECT_FALSE(overlay.closeButtonShown);

    Advance(sdk, 1.0);
    // After 1 s of the 5, 4 are left, and the close button delay of 1 s is just reached.
    overlay = sdk.Overlay();
    EXPECT_DOUBLE_EQ(overlay.secondsLeft, 4.0);
    EXPECT_TRUE(overlay.closeButtonShown);

    // 4.75 s into the video: still playing, and nothing has been reported.
    Advance(sdk, 3.75);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(sdk.Overlay().playing);

    sdk.Update(0.25);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_FALSE(sdk.Overlay().playing);

    // Another full video length passes, to show that the callback runs once only.
    Advance(sdk, 5.0);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
}

TEST_F(LocalSdkTest, ClosedEarlyCompletesFalseOnceCloseButtonIsShown)
{
    UntilVideoLoaded();
    std::vector<bool> outcomes;
    sdk.ShowRewardedVideo([&](bool completed) { outcomes.push_back(completed); }, "RvButtonSkip");

    Advance(sdk, 0.75);
    // At 0.75 s the close button is not shown yet. The call is refused and playback goes on.
    EXPECT_FALSE(sdk.CloseRewardedVideo()) << "closed before its close button was shown";
    EXPECT_TRUE(sdk.Overlay().playing);

    sdk.Update(0.25);
    // Closing stops playback at once, but the callback waits for the next update.
    EXPECT_TRUE(sdk.CloseRewardedVideo());
    EXPECT_FALSE(sdk.Overlay().playing);
    EXPECT_TRUE(outcomes.empty()) << "completed inside the close call";

    sdk.Update(0.0);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    // Goes past the moment when the closed video would have ended, which must not bring a late
    // true.
    Advance(sdk, 6.0);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    // With nothing playing there is nothing to close, so the answer is false.
    EXPECT_FALSE(sdk.CloseRewardedVideo());
}

// The simulated viewer: one that closes every video as soon as it can, and one that never gets any.
TEST(LocalSdkViewer, ClosingViewerEndsEachVideoUnwatchedWhenItsCloseButtonShows)
{
    LocalSdkConfig config = TestConfig();
    // The SDK itself now closes each video, so no test code calls CloseRewardedVideo here.
    config.rewardedVideoOutcome = RewardedVideoOutcome::Closed;
    LocalSdk sdk(config);
    Advance(sdk, 3.0);
    ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
    std::vector<bool> outcomes;
    sdk.ShowRewardedVideo([&](bool completed) { outcomes.push_back(completed); }, "RvButtonSkip");
    Advance(sdk, 0.75);
    EXPECT_TRUE(sdk.Overlay().playing);
    // The close button appears at 1 s and the video is closed in the same update. The callback has
    // run by the end of it, unlike after a manual close, which needs one more update.
    sdk.Update(0.25);
    EXPECT_FALSE(sdk.Overlay().playing);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    // The 2 s load counts from the early close, not from the 5 s at which the video would have
    // ended.
    Advance(sdk, 2.0);
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable()) << "the next one loads as usual";
}

TEST(LocalSdkViewer, NeverViewerHasNoVideoAndShowingOneCompletesFalse)
{
    LocalSdkConfig config = TestConfig();
    config.rewardedVideoOutcome = RewardedVideoOutcome::Never;
    LocalSdk sdk(config);
    // Ten times the 3 s in which a video would otherwise be ready, while init still finishes as
    // usual.
    Advance(sdk, 30.0);
    EXPECT_TRUE(sdk.IsInitFinished());
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    std::vector<bool> outcomes;
    sdk.ShowRewardedVideo([&](bool completed) { outcomes.push_back(completed); }, "RvButtonSkip");
    EXPECT_FALSE(sdk.Overlay().playing);
    sdk.Update(0.25);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
}

TEST_F(LocalSdkTest, ShowWithoutAVideoCompletesFalseFromTheNextUpdate)
{
    std::vector<bool> outcomes;
    sdk.ShowRewardedVideo([&](bool completed) { outcomes.push_back(completed); }, "RvButtonStartBoost");
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(sdk.Overlay().playing);
    sdk.Update(0.0);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
}

TEST_F(LocalSdkTest, OnlyOneVideoPlaysAtATime)
{
    UntilVideoLoaded();
    std::vector<std::string> outcomes;
    sdk.ShowRewardedVideo(
        [&](bool completed) { outcomes.push_back(completed ? "first:true" : "first:false"); }, "First");
    // Asking for a second video while one plays is refused. Its callback gets false from the next
    // update, and the first video keeps its placement and its outcome.
    sdk.ShowRewardedVideo(
        [&](bool completed) { outcomes.push_back(completed ? "second:true" : "second:false"); }, "Second");
    sdk.Update(0.0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second:false"}));
    EXPECT_EQ(sdk.Overlay().placement, "First");
    Advance(sdk, 5.0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second:false", "first:true"}));
}

TEST_F(LocalSdkTest, CompletionCallbackMayShowTheNextVideo)
{
    LocalSdkConfig config = TestConfig();
    // With no load time, the first video is ready in the same update that finishes init, at 1 s.
    config.rewardedVideoLoadSeconds = 0.0;
    LocalSdk quick(config);
    Advance(quick, 1.0);
    ASSERT_TRUE(quick.IsRewardedVideoAvailable());

    std::vector<bool> outcomes;
    quick.ShowRewardedVideo(
        [&](bool first)
        {
            outcomes.push_back(first);
            // Runs inside the update that ends the first video. The request is refused because
            // nothing is loaded yet, and its false is kept for the next update, so a callback that
            // shows again cannot loop within a single one.
            quick.ShowRewardedVideo([&](bool second) { outcomes.push_back(second); }, "Again");
        },
        "Once");
    Advance(quick, 5.0);
    // Still unavailable inside the first completion: the reload starts when a video ends.
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    quick.Update(0.0);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(LocalSdkTest, MasterConditionsPaceInterstitials)
{
    auto show = [&] { return sdk.ShowInterstitial(nullptr, false, "FS_EndGame"); };
    // In order: 10 s before the first, 10 s between two, one game between two, and no rule after a
    // rewarded video.
    sdk.SetInterstitialDisplayConditions(10, 10, 1, -1);
    EXPECT_EQ(sdk.Conditions(), (InterstitialConditions{10, 10, 1, -1}));

    EXPECT_FALSE(show()) << "before init";
    Advance(sdk, 5.0);
    EXPECT_FALSE(show()) << "5 s after start";
    Advance(sdk, 5.0);
    // The clock is at 10 s. No game has been finished, but the games rule does not apply until one
    // interstitial has been shown.
    EXPECT_TRUE(show()) << "10 s after start";

    // Meets the games rule early, so that the refusal at 15 s can only come from the interval.
    sdk.GameFinished(true, 3.0f, "00002");
    Advance(sdk, 5.0);
    EXPECT_FALSE(show()) << "5 s after the last one";
    Advance(sdk, 5.0);
    EXPECT_TRUE(show()) << "10 s and one game after the last one";

    Advance(sdk, 20.0);
    // At 40 s the interval is long over, but the show at 20 s restarted the game count.
    EXPECT_FALSE(show()) << "no game since the last one";
    EXPECT_TRUE(sdk.ShowInterstitial(nullptr, true, "FS_OnCollectReward")) << "conditions ignored";
}

TEST_F(LocalSdkTest, NoInterstitialDuringARewardedVideoEvenIgnoringConditions)
{
    UntilVideoLoaded();
    sdk.ShowRewardedVideo([](bool) {}, "RvButtonSkip");
    // Ignoring the conditions skips the pacing rules only. A playing video still blocks the
    // interstitial.
    EXPECT_FALSE(sdk.ShowInterstitial(nullptr, true, "FS_EndGame"));
    Advance(sdk, 5.0);
    EXPECT_TRUE(sdk.ShowInterstitial(nullptr, true, "FS_EndGame"));
}

TEST_F(LocalSdkTest, DelayAfterRewardedVideoCountsFromItsEnd)
{
    // Only the last rule is on: 3 s after a rewarded video.
    sdk.SetInterstitialDisplayConditions(-1, -1, -1, 3);
    UntilVideoLoaded();
    EXPECT_TRUE(sdk.ShowInterstitial(nullptr, false, "FS_EndGame")) << "no video watched yet";

    sdk.ShowRewardedVideo([](bool) {}, "RvButtonSkip");
    Advance(sdk, 1.0);
    // The video starts at 3 s and is closed at 4 s, so the delay ends at 7 s. Counted from its
    // start, it would already be over at the 6.75 s checked next.
    ASSERT_TRUE(sdk.CloseRewardedVideo());
    Advance(sdk, 2.75);
    EXPECT_FALSE(sdk.ShowInterstitial(nullptr, false, "FS_EndGame"));
    sdk.Update(0.25);
    EXPECT_TRUE(sdk.ShowInterstitial(nullptr, false, "FS_EndGame"));
}

TEST_F(LocalSdkTest, InterstitialClosedCallbackRunsFromTheNextUpdateShownOrNot)
{
    int closed = 0;
    // Refused because init has not finished, yet the callback is still owed. A caller that waits
    // for it can carry on either way.
    EXPECT_FALSE(sdk.ShowInterstitial([&] { ++closed; }, false, "FS_EndGame"));
    Advance(sdk, 1.0);
    EXPECT_TRUE(sdk.ShowInterstitial([&] { ++closed; }, false, "FS_EndGame"));
    // Only the refused call has been reported so far. The one just shown follows with the next
    // update.
    EXPECT_EQ(closed, 1);
    sdk.Update(0.0);
    EXPECT_EQ(closed, 2);
}

TEST_F(LocalSdkTest, ConsentAnswerAndScreensComeFromTheNextUpdate)
{
    std::vector<std::string> heard;
    sdk.QueryConsentApplies([&](bool applies) { heard.push_back(applies ? "applies" : "does not apply"); });
    sdk.OpenConsentSettings([&] { heard.push_back("settings closed"); });
    sdk.ShowBanner([&] { heard.push_back("banner"); });
    sdk.ShowConsentBanner();
    EXPECT_TRUE(heard.empty());
    // The state of the banner changes within the call, although its callback is still waiting.
    EXPECT_TRUE(sdk.IsBannerShown());

    sdk.Update(0.0);
    // Callbacks run in the order in which they were asked for.
    EXPECT_EQ(heard, (std::vector<std::string>{"does not apply", "settings closed", "banner"}));

    LocalSdkConfig config = TestConfig();
    config.consentApplies = true;
    LocalSdk applying(config);
    bool answer = false;
    applying.QueryConsentApplies([&](bool applies) { answer = applies; });
    applying.Update(0.0);
    EXPECT_TRUE(answer);
}

TEST_F(LocalSdkTest, BadTimeStepsDoNotMoveTheClock)
{
    sdk.Update(-5.0);
    // If NaN were added, the clock would stay NaN and no comparison with a due time would ever
    // hold again.
    sdk.Update(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(sdk.Elapsed(), 0.0);
    EXPECT_FALSE(sdk.IsInitFinished());

    LocalSdkConfig config = TestConfig();
    // A negative delay and a NaN load time both count as zero, so init and the first video are
    // ready after an update that moves no time.
    config.initDelaySeconds = -3.0;
    config.rewardedVideoLoadSeconds = std::numeric_limits<double>::quiet_NaN();
    LocalSdk immediate(config);
    immediate.Update(0.0);
    EXPECT_TRUE(immediate.IsInitFinished());
    EXPECT_TRUE(immediate.IsRewardedVideoAvailable());
}
} // namespace
} // namespace Platform::Sdk
