#pragma once
// The publisher's SDK as the game sees it: initialisation, the A/B cohort, adverts (interstitials,
// a banner, rewarded videos), consent, and game start/finish reports.
#include "Platform/Sdk/SubscriptionId.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Sdk
{
/// Everything runs on the main thread. Nothing blocks: the host calls Update once per frame with
/// real (unscaled) time, and callbacks run from inside Update, never from inside the call that
/// asked for them; the one exception is stated on ScriptedSdk's test controls.
/// A callback may call back into the SDK. Callbacks must stay valid until they run or are
/// unsubscribed: capture weak handles, or unsubscribe when the owner is destroyed.
class PublisherSdk
{
public:
    virtual ~PublisherSdk() = default;

    /// Version of the SDK whose behaviour this interface follows; its major number tells that
    /// availability changes are reported by callback.
    static std::string_view Version() { return "4.8.2"; }

    /// Advances the SDK by real seconds; fires due callbacks.
    virtual void Update(double realDeltaSeconds) = 0;

    // --- Initialisation and A/B cohort ---

    /// Called once when initialisation finishes. A subscription made after that is told from
    /// the next Update, so a caller can subscribe and then start its own fall-back safely.
    virtual SubscriptionId SubscribeInitFinished(std::function<void()> onInitFinished) = 0;
    virtual void UnsubscribeInitFinished(SubscriptionId id) = 0;
    virtual bool IsInitFinished() const = 0;
    /// The player's A/B cohort; empty when the player has none.
    virtual std::string CohortName() const = 0;

    // --- Interstitials and banner ---

    /// Pacing of interstitials; a negative value (the SDK's -1) switches that rule off.
    /// Games between interstitials are counted by GameFinished reports.
    virtual void SetInterstitialDisplayConditions(double secondsBeforeFirst, double secondsBetween,
                                                  int gamesBetween, double secondsAfterRewardedVideo) = 0;
    /// Shows a full-screen advert when the display conditions allow it (or always, with
    /// ignoreConditions) and returns whether it was shown. onClosed (may be empty) runs from the
    /// next Update, shown or not, so a caller waiting on it never stalls.
    virtual bool ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions,
                                  std::string_view placement) = 0;
    /// onShown (may be empty) runs from the next Update.
    virtual void ShowBanner(std::function<void()> onShown) = 0;

    // --- Consent ---

    /// Shows the consent (GDPR) banner where consent rules apply to the player.
    virtual void ShowConsentBanner() = 0;
    /// Answers whether consent rules apply to the player, from a later Update.
    virtual void QueryConsentApplies(std::function<void(bool applies)> onAnswer) = 0;
    /// Opens the SDK's own consent settings screen; onClosed (may be empty) runs when it closes.
    virtual void OpenConsentSettings(std::function<void()> onClosed) = 0;

    // --- Rewarded videos ---

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Called with the availability whenever it changes, and once with the current value from
    /// the next Update after subscribing.
    virtual SubscriptionId
    SubscribeRewardedVideoAvailability(std::function<void(bool available)> onChanged) = 0;
    virtual void UnsubscribeRewardedVideoAvailability(SubscriptionId id) = 0;
    /// Plays a rewarded video; onCompleted gets true when it was watched to the end, false when it
    /// was closed early, none was available, or another one was playing (then from the next Update).
    virtual void ShowRewardedVideo(std::function<void(bool completed)> onCompleted,
                                   std::string_view placement) = 0;

    // --- Game progress reports ---

    /// level: the level's text, for example "00012".
    virtual void GameStarted(std::string_view level) = 0;
    virtual void GameFinished(bool levelComplete, float score, std::string_view level) = 0;
};
} // namespace Platform::Sdk
