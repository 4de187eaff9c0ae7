// The local SDK's own decisions (init, a video loaded, watched or closed, the consent answer) are
// outcomes a listener hears; an SDK updated with those outcomes tells the game exactly what the
// first one told it, whatever its own configuration would have decided.
#include "Platform/Sdk/LocalSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::Sdk
{
namespace
{
// What the game hears during a fixed script of calls and quarter-second updates, each update
// run by `update` (given its index).
template <class Update> std::string Play(LocalSdk& sdk, Update update)
{
    std::string heard;
    sdk.SubscribeInitFinished([&] { heard += "init "; });
    sdk.SubscribeRewardedVideoAvailability([&](bool available) { heard += available ? "ready " : "gone "; });
    for (int i = 0; i < 60; ++i)
    {
        if (i == 2)
            sdk.QueryConsentApplies([&](bool applies) { heard += applies ? "consent " : "noConsent "; });
        if (i == 14 || i == 45)
            sdk.ShowRewardedVideo(
                [&, i](bool completed)
                { heard += (completed ? "watched@" : "closed@") + std::to_string(i) + " "; },
                "Offer");
        update(i);
        heard += "|";
    }
    return heard;
}

LocalSdkConfig Config(RewardedVideoOutcome outcome, bool consent)
{
    LocalSdkConfig config;
    config.rewardedVideoOutcome = outcome;
    config.consentApplies = consent;
    return config;
}
} // namespace

TEST(LocalSdkOutcomes, AnSdkFedTheOutcomesHeardTellsTheGameWhatTheFirstOneDid)
{
    struct Case
    {
        const char* what;
        LocalSdkConfig config;
    };
    const Case cases[] = {
        {"videos watched, consent applies", Config(RewardedVideoOutcome::Watched, true)},
        {"videos closed, no consent rules", Config(RewardedVideoOutcome::Closed, false)},
    };
    for (const Case& c : cases)
    {
        LocalSdk first(c.config);
        std::vector<std::vector<SdkOutcome>> outcomes(60);
        int at = 0;
        first.SetOutcomeListener([&](SdkOutcome o) { outcomes[size_t(at)].push_back(o); });
        const std::string heard = Play(first,
                                       [&](int i)
                                       {
                                           at = i;
                                           first.Update(0.25);
                                       });
        ASSERT_NE(heard.find("init"), std::string::npos) << c.what;
        ASSERT_NE(heard.find("@14"), std::string::npos) << c.what << ": " << heard;

        // On its own this one would never init nor load a video, and answers consent the other way.
        LocalSdkConfig other = c.config;
        other.initDelaySeconds = 1000.0;
        other.rewardedVideoOutcome = RewardedVideoOutcome::Never;
        other.consentApplies = !c.config.consentApplies;
        LocalSdk replay(other);
        std::vector<SdkOutcome> replayedOutcomes;
        replay.SetOutcomeListener([&](SdkOutcome o) { replayedOutcomes.push_back(o); });
        EXPECT_EQ(Play(replay, [&](int i) { replay.UpdateWith(0.25, outcomes[size_t(i)]); }), heard)
            << c.what;

        std::vector<SdkOutcome> all;
        for (const auto& frame : outcomes)
            all.insert(all.end(), frame.begin(), frame.end());
        EXPECT_EQ(replayedOutcomes, all) << c.what;
    }
}
} // namespace Platform::Sdk
