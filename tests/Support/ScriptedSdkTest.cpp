/*
 * Checks the call log first, then when each kind of callback arrives: subscriptions, rewarded
 * videos, interstitial closing and consent answers. Every test owns its ScriptedSdk and moves time
 * by hand, with Update(0.0) delivering what waits without advancing a video. Lambdas write to
 * local counters and lists, so an expectation before and after a step shows which step made the
 * callback run.
 */
#include "Support/ScriptedSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::Sdk
{
namespace
{
TEST(ScriptedSdk, RecordsEveryCallInOrderWithItsArguments)
{
    ScriptedSdk sdk;
    sdk.SetInterstitialDisplayConditions(10, 10, 1, -1);
    sdk.ShowBanner(nullptr);
    sdk.ShowConsentBanner();
    sdk.GameStarted("00012");
    sdk.ShowInterstitial(nullptr, false, "FS_EndGame");
    sdk.GameFinished(true, 15.0f, "00012");
    sdk.GameFinished(false, 0.5f, "00013");
    // Availability was never set, so this video is turned down, yet the call is logged like the
    // others.
    sdk.ShowRewardedVideo([](bool) {}, "RvButtonMultiplier");
    sdk.DesignEvent("Ads:RV:Multi");
    sdk.QueryConsentApplies([](bool) {});
    sdk.OpenConsentSettings(nullptr);
    (void)sdk.CohortName();
    (void)sdk.IsRewardedVideoAvailable();
    // Runs the deferred video and consent callbacks. The expected list has no entry for it, which
    // shows that Update stays out of the log.
    sdk.Update(1.0);

    const std::vector<SdkCall> expected{
        {"SetInterstitialDisplayConditions", {"10", "10", "1", "-1"}},
        {"ShowBanner", {"none"}},
        {"ShowConsentBanner", {}},
        {"GameStarted", {"00012"}},
        {"ShowInterstitial", {"none", "false", "FS_EndGame"}},
        {"GameFinished", {"true", "15", "00012"}},
        {"GameFinished", {"false", "0.5", "00013"}},
        {"ShowRewardedVideo", {"callback", "RvButtonMultiplier"}},
        {"DesignEvent", {"Ads:RV:Multi"}},
        {"QueryConsentApplies", {"callback"}},
        {"OpenConsentSettings", {"none"}},
        {"CohortName", {}},
        {"IsRewardedVideoAvailable", {}},
    };
    EXPECT_EQ(sdk.Calls(), expected);
    EXPECT_EQ(sdk.Count("GameFinished"), 2u);
    EXPECT_EQ(sdk.CallsNamed("GameFinished").at(1), (SdkCall{"GameFinished", {"false", "0.5", "00013"}}));

    sdk.ClearCalls();
    EXPECT_TRUE(sdk.Calls().empty());
}

TEST(ScriptedSdk, InitIsFinishedByTheTest)
{
    ScriptedSdk sdk;
    sdk.SetCohortName("Third");
    int early = 0;
    int late = 0;
    sdk.SubscribeInitFinished([&] { ++early; });
    // However much time passes, initialisation does not finish without FinishInit.
    sdk.Update(100.0);
    EXPECT_EQ(early, 0);

    sdk.FinishInit();
    // Already 1 with no Update in between: the control call itself notifies.
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(sdk.IsInitFinished());
    EXPECT_EQ(sdk.CohortName(), "Third");

    // Joins after the finish, so it is told at the next Update and not inside the subscribe call.
    const SubscriptionId id = sdk.SubscribeInitFinished([&] { ++late; });
    EXPECT_EQ(late, 0);
    sdk.Update(0.0);
    EXPECT_EQ(late, 1);

    // The repeat returns early and nobody is waiting any more, so both counters stay at 1.
    sdk.FinishInit();
    sdk.Update(0.0);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
    sdk.UnsubscribeInitFinished(id);
    EXPECT_EQ(sdk.Calls().back(), (SdkCall{"UnsubscribeInitFinished", {std::to_string(id)}}));
}

TEST(ScriptedSdk, AvailabilityIsSetByTheTestAndReportedOnChange)
{
    ScriptedSdk sdk;
    std::vector<bool> heard;
    sdk.SubscribeRewardedVideoAvailability([&](bool available) { heard.push_back(available); });
    // The subscriber still waits for its first report, so this change is not sent at once. The
    // Update below delivers the value, and only once.
    sdk.SetRewardedVideoAvailable(true);
    EXPECT_TRUE(heard.empty()) << "a subscriber waiting for its first report heard a change";
    sdk.Update(0.0);
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    // Same value, so no report. The switch to false is reported immediately and the following
    // Update adds nothing, leaving exactly two entries.
    sdk.SetRewardedVideoAvailable(true);
    sdk.SetRewardedVideoAvailable(false);
    sdk.Update(0.0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
}

TEST(ScriptedSdk, TestDecidesWhenAndHowAVideoEnds)
{
    ScriptedSdk sdk;
    sdk.SetRewardedVideoAvailable(true);
    std::vector<bool> outcomes;
    auto record = [&](bool completed) { outcomes.push_back(completed); };

    sdk.ShowRewardedVideo(record, "RvButtonSkip");
    EXPECT_TRUE(sdk.IsRewardedVideoPlaying());
    EXPECT_EQ(sdk.PlayingPlacement(), "RvButtonSkip");
    // With no automatic ending set, even a long step leaves the video playing.
    sdk.Update(60.0);
    EXPECT_TRUE(outcomes.empty()) << "ended without the test";
    EXPECT_TRUE(sdk.FinishRewardedVideo(false));
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    // No video is left to end, so the call returns false and the callback is not run a second
    // time.
    EXPECT_FALSE(sdk.FinishRewardedVideo(true));

    sdk.FinishRewardedVideosAfter(2.0, true);
    sdk.ShowRewardedVideo(record, "RvButtonMultiplier");
    // Played time adds up across updates: 1.5 is short of the limit of 2.0, and another 0.5
    // reaches it exactly, which is enough to end the video.
    sdk.Update(1.5);
    EXPECT_EQ(outcomes.size(), 1u);
    sdk.Update(0.5);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(sdk.IsRewardedVideoPlaying());

    sdk.FinishRewardedVideosManually();
    sdk.ShowRewardedVideo(record, "RvButtonStartBoost");
    // Well past the former limit of 2 seconds, which no longer applies.
    sdk.Update(10.0);
    EXPECT_TRUE(sdk.IsRewardedVideoPlaying());
}

TEST(ScriptedSdk, VideoWithoutAvailabilityOrWhilePlayingCompletesFalseNextUpdate)
{
    ScriptedSdk sdk;
    std::vector<std::string> outcomes;
    sdk.ShowRewardedVideo([&](bool c) { outcomes.push_back(c ? "none:true" : "none:false"); }, "A");
    EXPECT_FALSE(sdk.IsRewardedVideoPlaying());

    sdk.SetRewardedVideoAvailable(true);
    sdk.ShowRewardedVideo([&](bool c) { outcomes.push_back(c ? "first:true" : "first:false"); }, "B");
    // Turned down because B is playing, although videos are available.
    sdk.ShowRewardedVideo([&](bool c) { outcomes.push_back(c ? "second:true" : "second:false"); }, "C");
    EXPECT_TRUE(outcomes.empty());
    sdk.Update(0.0);
    // Refusals arrive in the order they were made. B is missing because it still plays, as the
    // next check confirms.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none:false", "second:false"}));
    EXPECT_EQ(sdk.PlayingPlacement(), "B");
}

TEST(ScriptedSdk, InterstitialResultAndConsentAnswerAreChosenByTheTest)
{
    ScriptedSdk sdk;
    EXPECT_TRUE(sdk.ShowInterstitial(nullptr, false, "FS_EndGame"));
    sdk.SetInterstitialResult(false);
    int closed = 0;
    // The answer is false, yet the callback is still expected to run once at the next Update.
    EXPECT_FALSE(sdk.ShowInterstitial([&] { ++closed; }, false, "FS_OnCollectReward"));

    std::vector<bool> answers;
    sdk.QueryConsentApplies([&](bool applies) { answers.push_back(applies); });
    // Changed after the question but before the Update, and the subscriber hears true: the answer
    // is read on delivery.
    sdk.SetConsentApplies(true);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(closed, 0);
    sdk.Update(0.0);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(closed, 1);
}
} // namespace
} // namespace Platform::Sdk
