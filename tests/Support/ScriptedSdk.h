#pragma once
// An SDK for tests: it records every call in order and does what the test tells it.
#include "Platform/Sdk/AnalyticsService.h"
#include "Platform/Sdk/PublisherSdk.h"
#include "Platform/Sdk/SubscriberList.h"
#include "Support/SdkCall.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk
{
/// Callbacks follow the PublisherSdk rules (from the next Update), except that the test
/// controls FinishInit, SetRewardedVideoAvailable and FinishRewardedVideo tell their listeners
/// at once, inside the control call. Update is not recorded; every other call is, queries too.
class ScriptedSdk final : public PublisherSdk, public AnalyticsService
{
public:
    ScriptedSdk() = default;
    ScriptedSdk(const ScriptedSdk&) = delete;
    ScriptedSdk& operator=(const ScriptedSdk&) = delete;

    void Update(double realDeltaSeconds) override;

    SubscriptionId SubscribeInitFinished(std::function<void()> onInitFinished) override;
    void UnsubscribeInitFinished(SubscriptionId id) override;
    bool IsInitFinished() const override;
    std::string CohortName() const override;

    void SetInterstitialDisplayConditions(double secondsBeforeFirst, double secondsBetween, int gamesBetween,
                                          double secondsAfterRewardedVideo) override;
    bool ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions,
                          std::string_view placement) override;
    void ShowBanner(std::function<void()> onShown) override;

    void ShowConsentBanner() override;
    void QueryConsentApplies(std::function<void(bool applies)> onAnswer) override;
    void OpenConsentSettings(std::function<void()> onClosed) override;

    bool IsRewardedVideoAvailable() const override;
    SubscriptionId SubscribeRewardedVideoAvailability(std::function<void(bool available)> onChanged) override;
    void UnsubscribeRewardedVideoAvailability(SubscriptionId id) override;
    void ShowRewardedVideo(std::function<void(bool completed)> onCompleted,
                           std::string_view placement) override;

    void GameStarted(std::string_view level) override;
    void GameFinished(bool levelComplete, float score, std::string_view level) override;

    void DesignEvent(std::string_view name) override;

    // --- What the test reads ---

    const std::vector<SdkCall>& Calls() const { return m_calls; }
    std::vector<SdkCall> CallsNamed(std::string_view name) const;
    std::size_t Count(std::string_view name) const;
    void ClearCalls() { m_calls.clear(); }
    bool IsRewardedVideoPlaying() const { return m_video.has_value(); }
    /// Placement of the playing video; empty when none plays.
    std::string PlayingPlacement() const;

    // --- What the test decides ---

    /// Finishes initialisation and tells the subscribers now. Later calls do nothing.
    void FinishInit();
    void SetCohortName(std::string name) { m_cohortName = std::move(name); }
    /// Sets availability and tells the subscribers now when it changes. Showing a video does not
    /// change availability by itself. Initially unavailable.
    void SetRewardedVideoAvailable(bool available);
    /// What ShowInterstitial answers; true at first. Display conditions are only recorded.
    void SetInterstitialResult(bool shown) { m_interstitialResult = shown; }
    /// The answer to consent queries (false at first), given from the next Update.
    void SetConsentApplies(bool applies) { m_consentApplies = applies; }
    /// Ends the playing video now with this outcome; false when no video plays.
    bool FinishRewardedVideo(bool completed);
    /// From now on a shown video ends by itself with this outcome after these seconds of Update
    /// (0: at the next Update). Videos already playing follow it too, timed from their start.
    void FinishRewardedVideosAfter(double seconds, bool completed);
    /// Back to the default: videos play until FinishRewardedVideo.
    void FinishRewardedVideosManually() { m_autoFinish.reset(); }

private:
    struct Video
    {
        std::function<void(bool)> onCompleted;
        std::string placement;
        double played = 0.0;
    };
    struct AutoFinish
    {
        double seconds;
        bool completed;
    };

    void Record(std::string name, std::vector<std::string> arguments = {}) const;
    void Defer(std::function<void()> callback);

    mutable std::vector<SdkCall> m_calls; // recording a query does not change its answer
    bool m_initFinished = false;
    std::string m_cohortName;
    bool m_available = false;
    bool m_interstitialResult = true;
    bool m_consentApplies = false;
    std::optional<Video> m_video;
    std::optional<AutoFinish> m_autoFinish;
    SubscriberList<> m_initSubscribers;
    SubscriberList<bool> m_availabilitySubscribers;
    std::vector<std::function<void()>> m_deferred;
};
} // namespace Platform::Sdk
