#pragma once
#include "Platform/Sdk/InterstitialConditions.h"
#include "Platform/Sdk/InterstitialVerdict.h"

namespace Platform::Sdk
{
/// Decides from the display conditions whether an interstitial may be shown now. Times are
/// seconds on one clock (the SDK's real time since it started). The "between" rules apply only
/// once an interstitial has been shown; the first one waits only for secondsBeforeFirst.
class InterstitialPacing
{
public:
    void SetConditions(const InterstitialConditions& conditions) { m_conditions = conditions; }
    const InterstitialConditions& Conditions() const { return m_conditions; }

    /// Shown when every rule that is on allows it; otherwise the first rule that forbids it.
    InterstitialVerdict Check(double now) const;

    void RecordInterstitialShown(double now);
    void RecordGameFinished() { ++m_gamesSinceInterstitial; }
    void RecordRewardedVideoEnded(double now);

    int GamesSinceInterstitial() const { return m_gamesSinceInterstitial; }

private:
    InterstitialConditions m_conditions;
    bool m_anyShown = false;
    double m_lastShown = 0.0;
    int m_gamesSinceInterstitial = 0;
    bool m_anyRewardedVideo = false;
    double m_lastRewardedVideoEnd = 0.0;
};
} // namespace Platform::Sdk
