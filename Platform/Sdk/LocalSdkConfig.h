#pragma once
#include <string>

namespace Platform::Sdk
{
/// What the simulated viewer does with every rewarded video.
enum class RewardedVideoOutcome
{
    /// Plays it to the end unless the overlay's close button is pressed.
    Watched,
    /// Closes it as soon as its close button shows: never watched.
    Closed,
    /// No video ever loads.
    Never,
};

/// Settings of the embedded local SDK. Negative or NaN durations count as 0.
struct LocalSdkConfig
{
    /// Real seconds from the first Update until initialisation finishes.
    double initDelaySeconds = 1.0;
    /// The player's A/B cohort (the app picks it from --cohort or the settings store).
    std::string cohortName;
    /// Seconds to "load" a rewarded video, after init and after each video ends.
    double rewardedVideoLoadSeconds = 2.0;
    /// Length of a rewarded video.
    double rewardedVideoSeconds = 5.0;
    RewardedVideoOutcome rewardedVideoOutcome = RewardedVideoOutcome::Watched;
    /// Seconds into a video before its close button appears.
    double closeButtonDelaySeconds = 1.0;
    /// The answer to "do consent rules apply to this player?".
    bool consentApplies = true;
    /// Where every call is appended as a JSON line (<app files dir>/sdk-events.jsonl); empty: nowhere.
    std::string eventsLogPath;
};
} // namespace Platform::Sdk
