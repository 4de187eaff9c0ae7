/*
 * Plays the publisher and analytics services for a test. Each interface call except Update is
 * logged by Record, then answered from a value the test set, or its callback is kept for later.
 * One-off callbacks wait in m_deferred, subscribers in their two lists and the one playing video
 * in m_video, and Update moves all of these forward. The control methods near the end change the
 * same state and notify at once. Nothing here locks, so use one thread.
 */
#include "Support/ScriptedSdk.h"

#include <cstdio>
#include <utility>

namespace Platform::Sdk
{
namespace
{
std::string Text(bool value)
{
    return value ? "true" : "false";
}

// A template so that callbacks of different signatures share it. A std::function made from nullptr
// converts to false and reads "none".
template <typename Function> std::string CallbackText(const Function& callback)
{
    return callback ? "callback" : "none";
}

// %g counts significant digits and drops trailing zeros, so 10.0 becomes "10" and 0.5 stays "0.5".
std::string Number(double value, int digits)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

std::string Number(double value)
{
    return Number(value, 9);
}
// Seven digits hide the error that widening exposes: 0.1f would read "0.100000001" with the nine
// used for doubles, but reads "0.1" here.
std::string Number(float value)
{
    return Number(static_cast<double>(value), 7);
}
} // namespace

void ScriptedSdk::Update(double realDeltaSeconds)
{
    // Negative steps and NaN both fail the comparison and count as 0, so a video's played time
    // never runs backwards.
    const double delta = realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;

    std::vector<std::function<void()>> due;
    // Swapped out first because a callback may call the SDK again and defer more. Those land in
    // the emptied m_deferred and wait for the next Update, and the loop's vector is not changed
    // under it.
    due.swap(m_deferred);
    for (auto& callback : due)
        callback();

    // Serves those who subscribed after initialisation had finished; earlier ones are told by
    // FinishInit.
    if (m_initFinished)
        m_initSubscribers.NotifyPending();

    if (m_video)
    {
        // A video shown by one of the callbacks above is already charged this step.
        m_video->played += delta;
        if (m_autoFinish && m_video->played >= m_autoFinish->seconds)
            FinishRewardedVideo(m_autoFinish->completed);
    }

    // Comes last, so a first report carries the availability left by everything that ran above.
    m_availabilitySubscribers.NotifyPending(m_available);
}

SubscriptionId ScriptedSdk::SubscribeInitFinished(std::function<void()> onInitFinished)
{
    // Logged before the move below, while the callback can still be described.
    Record("SubscribeInitFinished", {CallbackText(onInitFinished)});
    return m_initSubscribers.Add(std::move(onInitFinished), m_initFinished);
}

void ScriptedSdk::UnsubscribeInitFinished(SubscriptionId id)
{
    Record("UnsubscribeInitFinished", {std::to_string(id)});
    m_initSubscribers.Remove(id);
}

bool ScriptedSdk::IsInitFinished() const
{
    Record("IsInitFinished");
    return m_initFinished;
}

std::string ScriptedSdk::CohortName() const
{
    Record("CohortName");
    return m_cohortName;
}

void ScriptedSdk::SetInterstitialDisplayConditions(double secondsBeforeFirst, double secondsBetween,
                                                   int gamesBetween, double secondsAfterRewardedVideo)
{
    Record("SetInterstitialDisplayConditions",
           {Number(secondsBeforeFirst), Number(secondsBetween), std::to_string(gamesBetween),
            Number(secondsAfterRewardedVideo)});
}

bool ScriptedSdk::ShowInterstitial(std::function<void()> onClosed, bool ignoreConditions,
                                   std::string_view placement)
{
    Record("ShowInterstitial", {CallbackText(onClosed), Text(ignoreConditions), std::string(placement)});
    // Deferred whatever the answer is: a caller told false still gets onClosed at the next Update.
    Defer(std::move(onClosed));
    return m_interstitialResult;
}

void ScriptedSdk::ShowBanner(std::function<void()> onShown)
{
    Record("ShowBanner", {CallbackText(onShown)});
    Defer(std::move(onShown));
}

void ScriptedSdk::ShowConsentBanner()
{
    Record("ShowConsentBanner");
}

void ScriptedSdk::QueryConsentApplies(std::function<void(bool applies)> onAnswer)
{
    Record("QueryConsentApplies", {CallbackText(onAnswer)});
    // The wrapping lambda is never empty, so Defer could not filter out a missing onAnswer, and
    // calling that would throw std::bad_function_call.
    if (onAnswer)
        // The answer is read when it is given, so a test can change it until the next Update.
        Defer([this, onAnswer = std::move(onAnswer)] { onAnswer(m_consentApplies); });
}

void ScriptedSdk::OpenConsentSettings(std::function<void()> onClosed)
{
    Record("OpenConsentSettings", {CallbackText(onClosed)});
    Defer(std::move(onClosed));
}

bool ScriptedSdk::IsRewardedVideoAvailable() const
{
    Record("IsRewardedVideoAvailable");
    return m_available;
}

SubscriptionId ScriptedSdk::SubscribeRewardedVideoAvailability(std::function<void(bool available)> onChanged)
{
    Record("SubscribeRewardedVideoAvailability", {CallbackText(onChanged)});
    // Marked as waiting from the start, so the subscriber hears the current value at the next
    // Update even if it never changes.
    return m_availabilitySubscribers.Add(std::move(onChanged), true);
}

void ScriptedSdk::UnsubscribeRewardedVideoAvailability(SubscriptionId id)
{
    Record("UnsubscribeRewardedVideoAvailability", {std::to_string(id)});
    m_availabilitySubscribers.Remove(id);
}

void ScriptedSdk::ShowRewardedVideo(std::function<void(bool completed)> onCompleted,
                                    std::string_view placement)
{
    Record("ShowRewardedVideo", {CallbackText(onCompleted), std::string(placement)});
    // One video at a time: a request during another, or while unavailable, is turned down with
    // false at the next Update and leaves the playing video alone.
    if (m_video || !m_available)
    {
        if (onCompleted)
            Defer([onCompleted = std::move(onCompleted)] { onCompleted(false); });
        return;
    }
    m_video = Video{std::move(onCompleted), std::string(placement), 0.0};
}

void ScriptedSdk::GameStarted(std::string_view level)
{
    Record("GameStarted", {std::string(level)});
}

void ScriptedSdk::GameFinished(bool levelComplete, float score, std::string_view level)
{
    Record("GameFinished", {Text(levelComplete), Number(score), std::string(level)});
}

void ScriptedSdk::DesignEvent(std::string_view name)
{
    Record("DesignEvent", {std::string(name)});
}

std::vector<SdkCall> ScriptedSdk::CallsNamed(std::string_view name) const
{
    std::vector<SdkCall> found;
    for (const auto& call : m_calls)
        if (call.name == name)
            found.push_back(call);
    return found;
}

std::size_t ScriptedSdk::Count(std::string_view name) const
{
    std::size_t count = 0;
    for (const auto& call : m_calls)
        if (call.name == name)
            ++count;
    return count;
}

std::string ScriptedSdk::PlayingPlacement() const
{
    return m_video ? m_video->placement : std::string();
}

void ScriptedSdk::FinishInit()
{
    if (m_initFinished)
        return;
    // Set before notifying, so a subscriber that asks IsInitFinished from its callback gets true.
    m_initFinished = true;
    m_initSubscribers.Notify();
}

void ScriptedSdk::SetRewardedVideoAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    m_availabilitySubscribers.Notify(available);
}

bool ScriptedSdk::FinishRewardedVideo(bool completed)
{
    if (!m_video)
        return false;
    // The video is taken out and the slot cleared before the callback runs. Otherwise a callback
    // that shows the next video would be turned down because this one still seemed to play.
    Video video = std::move(*m_video);
    m_video.reset();
    if (video.onCompleted)
        video.onCompleted(completed);
    return true;
}

void ScriptedSdk::FinishRewardedVideosAfter(double seconds, bool completed)
{
    m_autoFinish = AutoFinish{seconds > 0.0 ? seconds : 0.0, completed};
}

void ScriptedSdk::Record(std::string name, std::vector<std::string> arguments) const
{
    m_calls.push_back(SdkCall{std::move(name), std::move(arguments)});
}

void ScriptedSdk::Defer(std::function<void()> callback)
{
    // Empty callbacks are dropped here, which lets Update call each entry unchecked.
    if (callback)
        m_deferred.push_back(std::move(callback));
}
} // namespace Platform::Sdk
