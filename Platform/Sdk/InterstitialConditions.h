#pragma once

namespace Platform::Sdk
{
/// When an interstitial may be shown. A negative value switches its rule off.
struct InterstitialConditions
{
    /// Seconds since the SDK started before the first interstitial.
    double secondsBeforeFirst = -1.0;
    /// Seconds since the previous interstitial.
    double secondsBetween = -1.0;
    /// Finished games since the previous interstitial.
    int gamesBetween = -1;
    /// Seconds since the last rewarded video ended.
    double secondsAfterRewardedVideo = -1.0;

    bool operator==(const InterstitialConditions&) const = default;
};
} // namespace Platform::Sdk
