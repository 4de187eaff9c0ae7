/*
 * Simulates an ads, consent and analytics SDK on its own clock, m_elapsed, and logs its calls and
 * state changes as JSON lines. Update and UpdateWith both drive Advance and differ only in the
 * predicate that says whether an outcome happens now: one asks the configuration and the clock,
 * the other a recorded list. Calls made between frames change state at once, but their callbacks
 * are queued and run at the start of the next Advance. Rewarded videos cycle through loading,
 * available, playing and ended, and each end starts the next load.
 */
#include "Platform/Sdk/LocalSdk.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Platform::Sdk
{
namespace
{
// NaN also fails the comparison and becomes 0, like a negative value.
double Duration(double seconds)
{
    return seconds > 0.0 ? seconds : 0.0;
}

// The ordered object keeps keys in the order given, so log lines read the same way each time.
nlohmann::ordered_json Fields(std::initializer_list<std::pair<const char*, nlohmann::ordered_json>> fields)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : fields)
        object[key] = value;
    return object;
}
} // namespace

// The log reads its path from m_config, as the parameter has been moved from, so m_config must be
// declared before m_log. Durations are cleaned here because a NaN delay would make its comparison
// false forever.
LocalSdk::LocalSdk(LocalSdkConfig config) : m_config(std::move(config)), m_log(m_config.eventsLogPath)
{
    m_config.initDelaySeconds = Duration(m_config.initDelaySeconds);
    m_config.rewardedVideoLoadSeconds = Duration(m_config.rewardedVideoLoadSeconds);
    m_config.rewardedVideoSeconds = Duration(m_config.rewardedVideoSeconds);
    m_config.closeButtonDelaySeconds = Duration(m_config.closeButtonDelaySeconds);
}

void LocalSdk::Update(double realDeltaSeconds)
{
    Advance(realDeltaSeconds,
            [this](SdkOutcome outcome)
            {
                const double played = m_video ? m_elapsed - m_video->startedAt : 0.0;
                switch (outcome)
                {
                case SdkOutcome::InitFinished:
                    return m_elapsed >= m_config.initDelaySeconds;
                case SdkOutcome::VideoClosed:
                    // Closes on the first frame that finds the button shown and the video
                    // unfinished. With a 30 s video and a 5 s button delay that is at 5 s; a long
                    // frame jumping from 4 s to 31 s counts as watched instead.
                    return m_config.rewardedVideoOutcome == RewardedVideoOutcome::Closed &&
                           Overlay().closeButtonShown && played < m_config.rewardedVideoSeconds;
                case SdkOutcome::VideoWatched:
                    return played >= m_config.rewardedVideoSeconds;
                case SdkOutcome::VideoLoaded:
                    // Without a load under way there is no ready time, and nothing becomes
                    // available.
                    return m_loadReadyAt && m_elapsed >= *m_loadReadyAt;
                case SdkOutcome::ConsentApplies:
                    return m_config.consentApplies;
                case SdkOutcome::ConsentDoesNotApply:
                    return !m_config.consentApplies;
                }
                return false;
            });
}

// An outcome is due only when it is next in the list, and asking for it consumes it. The list must
// therefore follow the order in which Advance asks; the configured delays play no part.
void LocalSdk::UpdateWith(double realDeltaSeconds, std::span<const SdkOutcome> outcomes)
{
    size_t next = 0;
    Advance(realDeltaSeconds,
            [&](SdkOutcome outcome)
            {
                if (next >= outcomes.size() || outcomes[next] != outcome)
                    return false;
                ++next;
                return true;
            });
    // `next` starts again with every call, so leftovers are dropped, not carried into the next
    // frame. Only the first one is named.
    if (next < outcomes.size())
        Log::Error("LocalSdk: a replayed outcome could not happen where it was recorded (outcome " +
                   std::to_string(int(outcomes[next])) + " at " + std::to_string(m_elapsed) + " s)");
}

void LocalSdk::Advance(double realDeltaSeconds, const std::function<bool(SdkOutcome)>& due)
{
    m_elapsed += Duration(realDeltaSeconds);
    // Set before the deferred callbacks run, because a queued consent answer asks it. The copy
    // still refers to the same `next` in UpdateWith, so both draw on one list.
    m_due = due;

    // Callbacks queued by calls since the last frame; ones they queue wait for the next frame.
    std::vector<std::function<void()>> deferred;
    deferred.swap(m_deferred);
    for (auto& callback : deferred)
        callback();

    if (!m_initFinished && due(SdkOutcome::InitFinished))
    {
        // State, log and outcome listener come before the subscribers, so their callbacks already
        // find init finished. Loading starts here too, and with a load time of 0 the video can be
        // available in this same frame.
        m_initFinished = true;
        Record("InitFinished", Fields({{"cohort", m_config.cohortName}}));
        StartLoading();
        Happened(SdkOutcome::InitFinished);
        m_initSubscribers.Notify();
    }
    if (m_initFinished)
        m_initSubscribers.NotifyPending();

    // EndVideo clears m_video, so the second pass finds nothing after a close. The callback cannot
    // start another video either, since m_available is still false at this point.
    for (const SdkOutcome end : {SdkOutcome::VideoClosed, SdkOutcome::VideoWatched})
        if (m_video && due(end))
        {
            // The callback is handed back rather than run inside EndVideo, so the outcome listener
            // hears of the end before the caller does.
            const auto onCompleted = EndVideo(end == SdkOutcome::VideoWatched);
            Happened(end);
            if (onCompleted)
                onCompleted();
        }

    // A video loads only between videos once init is over; when, the SDK decides.
    if (m_initFinished && !m_available && !m_video && due(SdkOutcome::VideoLoaded))
    {
        m_loadReadyAt.reset();
        SetAvailable(true);
        Happened(SdkOutcome::VideoLoaded);
    }

    // Compares with the value last reported, not with each change. A video shown, closed and
    // loaded again between two reports leaves the value at true, and no change is announced.
    if (m_reportedAvailable != m_available)
    {
        m_reportedAvailable = m_available;
        m_availabilitySubscribers.Notify(m_reportedAvailable);
    }
    // First reports carry the value everyone else last heard, so no one hears changes out of order.
    m_availabilitySubscribers.NotifyPending(m_reportedAvailable);
    // The predicate from UpdateWith refers to that call's local variables, so it must not outlive
    // this one.
    m_due = nullptr;
}

// Replayed outcomes are reported in the same way as live ones.
void LocalSdk::Happened(SdkOutcome outcome)
{
    if (m_outcomeListener)
        m_outcomeListener(outcome);
}

SubscriptionId LocalSdk::SubscribeInitFinished(std::function<void()> onInitFinished)
{
    const SubscriptionId id = m_initSubscribers.Add(std::move(onInitFinished), m_initFinished);
    Record("SubscribeInitFinished", Fields({{"id", id}, {"initFinished", m_initFinished}}));
    return id;
}

void LocalSdk::UnsubscribeInitFinished(SubscriptionId id)
{
    const bool removed = m_initSubscribers.Remove(id);
    Record("UnsubscribeInitFinished", Fields({{"id", id}, {"removed", removed}}));
}

// Writes a log line on every call, although it is const.
std::string LocalSdk::CohortName() const
{
    Record("CohortName", Fields({{"cohort", m_config.cohortName}}));
    return m_config.cohortName;
}

void LocalSdk::SetInterstitialDisplayConditions(double secondsBeforeFirst, double secondsBetween,
                                                int gamesBetween, double secondsAfterRewardedVideo)
{
    m_pacing.SetConditions({secondsBeforeFirst, secondsBetween, gamesBetween, secondsAfterRewardedVideo});
    Record("SetInterstitialDisplayConditions",
           Fields({{"secondsBeforeFirst", secondsBeforeFirst},
                   {"secondsBetween", secondsBetween},
                   {"gamesBetween", gamesBetween},
                   {"secondsAfterRewardedVideo", secondsAfterRewardedVideo}}));
}

bool LocalSdk::ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions,
                                std::string_view placement)
{
    // ignoreConditions skips only the pacing rules; the two checks below still refuse before init
    // and during a rewarded video.
    InterstitialVerdict verdict = ignoreConditions ? InterstitialVerdict::Shown : m_pacing.Check(m_elapsed);
    if (!m_initFinished)
        verdict = InterstitialVerdict::NotInitialized;
    else if (m_video)
        verdict = InterstitialVerdict::RewardedVideoPlaying;
    const bool shown = verdict == InterstitialVerdict::Shown;
    // A forced interstitial counts as well, so it restarts the interval for later ones.
    if (shown)
        m_pacing.RecordInterstitialShown(m_elapsed);
    Record("ShowInterstitial", Fields({{"placement", std::string(placement)},
                                       {"ignoreConditions", ignoreConditions},
                                       {"hasCallback", static_cast<bool>(onClosed)},
                                       {"shown", shown},
                                       {"reason", std::string(ToString(verdict))}}));
    // Queued even when nothing was shown, so a caller waiting for the close can go on; only the
    // return value tells the two apart.
    Defer(std::move(onClosed));
    return shown;
}

void LocalSdk::ShowBanner(std::function<void()> onShown)
{
    m_bannerShown = true;
    Record("ShowBanner", Fields({{"hasCallback", static_cast<bool>(onShown)}}));
    Defer(std::move(onShown));
}

void LocalSdk::ShowConsentBanner()
{
    Record("ShowConsentBanner", Fields({{"shown", m_config.consentApplies}}));
}

void LocalSdk::QueryConsentApplies(std::function<void(bool applies)> onAnswer)
{
    Record("QueryConsentApplies", Fields({{"applies", m_config.consentApplies}}));
    if (!onAnswer)
        return;
    // Answered from the next update, which knows whether a replay gives the answer.
    Defer(
        [this, onAnswer = std::move(onAnswer)]
        {
            // Live, exactly one of the two answers is due. In a replay the first question consumes
            // a recorded "applies", and the second is asked only if that was not next. When
            // neither matches, onAnswer is not called.
            const bool applies = m_due(SdkOutcome::ConsentApplies);
            if (!applies && !m_due(SdkOutcome::ConsentDoesNotApply))
            {
                Log::Error("LocalSdk: a replay has no consent answer where one was asked for");
                return;
            }
            Happened(applies ? SdkOutcome::ConsentApplies : SdkOutcome::ConsentDoesNotApply);
            onAnswer(applies);
        });
}

void LocalSdk::OpenConsentSettings(std::function<void()> onClosed)
{
    // Nothing is drawn: the simulated screen closes at once.
    Record("OpenConsentSettings", Fields({{"hasCallback", static_cast<bool>(onClosed)}}));
    Defer(std::move(onClosed));
}

SubscriptionId LocalSdk::SubscribeRewardedVideoAvailability(std::function<void(bool available)> onChanged)
{
    const SubscriptionId id = m_availabilitySubscribers.Add(std::move(onChanged), true);
    Record("SubscribeRewardedVideoAvailability", Fields({{"id", id}, {"available", m_available}}));
    return id;
}

void LocalSdk::UnsubscribeRewardedVideoAvailability(SubscriptionId id)
{
    const bool removed = m_availabilitySubscribers.Remove(id);
    Record("UnsubscribeRewardedVideoAvailability", Fields({{"id", id}, {"removed", removed}}));
}

void LocalSdk::ShowRewardedVideo(std::function<void(bool completed)> onCompleted, std::string_view placement)
{
    // The playing check comes first because availability is also false during a video, and would
    // otherwise hide the real reason.
    const char* refusal = m_video ? "videoPlaying" : !m_available ? "notAvailable" : nullptr;
    if (refusal != nullptr)
    {
        Record("ShowRewardedVideo",
               Fields({{"placement", std::string(placement)}, {"shown", false}, {"reason", refusal}}));
        // A refused request still answers with false, from the next update rather than from inside
        // this call.
        if (onCompleted)
            Defer([onCompleted = std::move(onCompleted)] { onCompleted(false); });
        return;
    }
    m_video = Video{std::move(onCompleted), std::string(placement), m_elapsed};
    Record("ShowRewardedVideo", Fields({{"placement", std::string(placement)}, {"shown", true}}));
    // One load serves one video; the next load starts only when this video ends.
    SetAvailable(false);
}

void LocalSdk::GameStarted(std::string_view level)
{
    Record("GameStarted", Fields({{"level", std::string(level)}}));
}

void LocalSdk::GameFinished(bool levelComplete, float score, std::string_view level)
{
    // Lost games count towards the pacing too, as levelComplete is only logged.
    m_pacing.RecordGameFinished();
    Record("GameFinished",
           Fields({{"levelComplete", levelComplete}, {"score", score}, {"level", std::string(level)}}));
}

void LocalSdk::DesignEvent(std::string_view name)
{
    Record("DesignEvent", Fields({{"name", std::string(name)}}));
}

// Worked out afresh from the clock on each call. For a 30 s video started at 100 s with a 5 s
// button delay, 104 s gives 26 s left and no button, and 105 s gives 25 s left and the button.
RewardedVideoOverlay LocalSdk::Overlay() const
{
    RewardedVideoOverlay overlay;
    if (!m_video)
        return overlay;
    const double played = m_elapsed - m_video->startedAt;
    overlay.playing = true;
    overlay.placement = m_video->placement;
    overlay.secondsLeft = std::max(0.0, m_config.rewardedVideoSeconds - played);
    overlay.closeButtonShown = played >= m_config.closeButtonDelaySeconds;
    return overlay;
}

bool LocalSdk::CloseRewardedVideo()
{
    if (!Overlay().closeButtonShown)
        return false;
    // The video ends now, but its callback waits for the next update. This path does not go
    // through Happened, so the outcome listener is not told of the close.
    Defer(EndVideo(false));
    return true;
}

void LocalSdk::Record(std::string_view event, nlohmann::ordered_json fields) const
{
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = m_elapsed;
    line["event"] = std::string(event);
    // Time and event come first in every line. A field with either name would overwrite that
    // value, so callers must avoid both.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = std::move(*it);
    m_log.Append(line);
}

void LocalSdk::Defer(std::function<void()> callback)
{
    // Empty callbacks are dropped here, which lets Advance call each queued one without checking.
    if (callback)
        m_deferred.push_back(std::move(callback));
}

// Logs real changes only. Subscribers are not told from here; Advance does that later in the
// frame.
void LocalSdk::SetAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    Record("RewardedVideoAvailability", Fields({{"available", available}}));
}

// Needs a video in progress, as m_video is read unchecked. It is moved out and cleared first, so
// the state is already that of an ended video when the returned function runs. The result is empty
// when the caller gave no callback.
std::function<void()> LocalSdk::EndVideo(bool completed)
{
    Video video = std::move(*m_video);
    m_video.reset();
    m_pacing.RecordRewardedVideoEnded(m_elapsed);
    Record("RewardedVideoEnded", Fields({{"placement", video.placement}, {"completed", completed}}));
    StartLoading();
    if (!video.onCompleted)
        return {};
    return [onCompleted = std::move(video.onCompleted), completed] { onCompleted(completed); };
}

void LocalSdk::StartLoading()
{
    if (m_config.rewardedVideoOutcome == RewardedVideoOutcome::Never)
        return;
    // Counted from now: init finishing at 2 s with a 3 s load gives a ready time of 5 s. Update
    // compares against it, while a replay follows its list.
    m_loadReadyAt = m_elapsed + m_config.rewardedVideoLoadSeconds;
}
} // namespace Platform::Sdk
