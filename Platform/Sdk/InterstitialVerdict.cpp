/*
 * Maps each verdict to the fixed text that LocalSdk logs as the reason of a ShowInterstitial call.
 */
#include "Platform/Sdk/InterstitialVerdict.h"

namespace Platform::Sdk
{
std::string_view ToString(InterstitialVerdict verdict)
{
    switch (verdict)
    {
    case InterstitialVerdict::Shown:
        return "shown";
    case InterstitialVerdict::NotInitialized:
        return "notInitialized";
    case InterstitialVerdict::RewardedVideoPlaying:
        return "rewardedVideoPlaying";
    case InterstitialVerdict::BeforeFirstDelay:
        return "beforeFirstDelay";
    case InterstitialVerdict::WithinInterval:
        return "withinInterval";
    case InterstitialVerdict::TooFewGames:
        return "tooFewGames";
    case InterstitialVerdict::AfterRewardedVideo:
        return "afterRewardedVideo";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn about an unnamed new one.
    return "unknown";
}
} // namespace Platform::Sdk
