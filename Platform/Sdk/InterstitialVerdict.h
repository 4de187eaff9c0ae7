#pragma once
#include <string_view>

namespace Platform::Sdk
{
/// Why an interstitial was or was not shown.
enum class InterstitialVerdict
{
    Shown,
    NotInitialized,
    RewardedVideoPlaying,
    BeforeFirstDelay,
    WithinInterval,
    TooFewGames,
    AfterRewardedVideo,
};

/// A stable lower-camel name ("shown", "beforeFirstDelay", ...), used in the events log.
std::string_view ToString(InterstitialVerdict verdict);
} // namespace Platform::Sdk
