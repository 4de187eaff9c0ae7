#pragma once
// The embedded SDK used when no publisher SDK is linked: it simulates initialisation, adverts
// and consent, and appends every call to a JSON-lines events log.
#include "Platform/Sdk/AnalyticsService.h"
#include "Platform/Sdk/EventLog.h"
#include "Platform/Sdk/InterstitialPacing.h"
#include "Platform/Sdk/LocalSdkConfig.h"
#include "Platform/Sdk/PublisherSdk.h"
#include "Platform/Sdk/RewardedVideoOverlay.h"
#include "Platform/Sdk/SdkOutcome.h"
#include "Platform/Sdk/SubscriberList.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::Sdk
{
/// Time is the sum of the real seconds given to Update. Init finishes at the first Update that
/// reaches the configured delay; a rewarded video then loads, becomes available, is used up by
/// showing it, and loads again after it ends (unless the configured viewer never gets one, or
/// closes each one as soon as it can). Interstitials are instant (nothing is drawn) and
/// follow the display conditions; none is shown before init or during a rewarded video, even
/// when conditions are ignored. Every call is logged except Update and the polled queries
/// (IsRewardedVideoAvailable, IsInitFinished), plus outcomes: init finished, availability changes, video
/// ends. Callbacks still queued when the SDK is destroyed are dropped.
class LocalSdk final : public PublisherSdk, public AnalyticsService
{
public:
    explicit LocalSdk(LocalSdkConfig config);
    LocalSdk(const LocalSdk&) = delete;
    LocalSdk& operator=(const LocalSdk&) = delete;

    void Update(double realDeltaSeconds) override;
    /// Update, but what the SDK would decide by itself (see SdkOutcome) is `outcomes` instead, in
    /// their order, each where Update would have decided it: a replay's frame. An outcome that
    /// cannot happen then (no video playing, say) is logged as a replay that went astray.
    void UpdateWith(double realDeltaSeconds, std::span<const SdkOutcome> outcomes);
    /// Hears every outcome as it happens, in either kind of update; null: none.
    void SetOutcomeListener(std::function<void(SdkOutcome)> listener)
    {
        m_outcomeListener = std::move(listener);
    }

    SubscriptionId SubscribeInitFinished(std::function<void()> onInitFinished) override;
    void UnsubscribeInitFinished(SubscriptionId id) override;
    bool IsInitFinished() const override { return m_initFinished; }
    std::string CohortName() const override;

    void SetInterstitialDisplayConditions(double secondsBeforeFirst, double secondsBetween, int gamesBetween,
                                          double secondsAfterRewardedVideo) override;
    bool ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions,
                          std::string_view placement) override;
    void ShowBanner(std::function<void()> onShown) override;

    void ShowConsentBanner() override;
    void QueryConsentApplies(std::function<void(bool applies)> onAnswer) override;
    void OpenConsentSettings(std::function<void()> onClosed) override;

    bool IsRewardedVideoAvailable() const override { return m_available; }
    SubscriptionId SubscribeRewardedVideoAvailability(std::function<void(bool available)> onChanged) override;
    void UnsubscribeRewardedVideoAvailability(SubscriptionId id) override;
    void ShowRewardedVideo(std::function<void(bool completed)> onCompleted,
                           std::string_view placement) override;

    void GameStarted(std::string_view level) override;
    void GameFinished(bool levelComplete, float score, std::string_view level) override;

    void DesignEvent(std::string_view name) override;

    /// The rewarded-video overlay for the UI to draw this frame.
    RewardedVideoOverlay Overlay() const;
    /// The overlay's close button: ends the video early, completing with false from the next
    /// Update. False (and nothing happens) when no video plays or its close button is not shown.
    bool CloseRewardedVideo();

    bool IsBannerShown() const { return m_bannerShown; }
    const InterstitialConditions& Conditions() const { return m_pacing.Conditions(); }
    /// Real seconds given to Update so far.
    double Elapsed() const { return m_elapsed; }
    const LocalSdkConfig& Config() const { return m_config; }
    const std::string& EventsLogPath() const { return m_log.Path(); }

private:
    struct Video
    {
        std::function<void(bool)> onCompleted;
        std::string placement;
        double startedAt = 0.0;
    };

    /// One update; `due` answers whether an outcome happens now (asked only where it could).
    void Advance(double realDeltaSeconds, const std::function<bool(SdkOutcome)>& due);
    void Happened(SdkOutcome outcome);
    void Record(std::string_view event,
                nlohmann::ordered_json fields = nlohmann::ordered_json::object()) const;
    void Defer(std::function<void()> callback);
    void SetAvailable(bool available);
    /// Ends the playing video and returns its completion, for the caller to run now or defer.
    std::function<void()> EndVideo(bool completed);
    void StartLoading();

    LocalSdkConfig m_config;
    mutable EventLog m_log; // logging a query does not change what the SDK answers
    double m_elapsed = 0.0;

    bool m_initFinished = false;
    SubscriberList<> m_initSubscribers;

    bool m_available = false;
    bool m_reportedAvailable = false;
    std::optional<double> m_loadReadyAt;
    std::optional<Video> m_video;
    SubscriberList<bool> m_availabilitySubscribers;

    bool m_bannerShown = false;
    InterstitialPacing m_pacing;
    std::vector<std::function<void()>> m_deferred;
    std::function<void(SdkOutcome)> m_outcomeListener;
    // Decides the consent answers while an update runs: the configuration's, or a replay's.
    std::function<bool(SdkOutcome)> m_due;
};
} // namespace Platform::Sdk
