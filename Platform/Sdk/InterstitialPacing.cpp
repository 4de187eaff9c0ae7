/*
 * Answers whether an interstitial may be shown by comparing the caller's clock with times recorded
 * earlier. The Record methods must be given the same clock as Check, which subtracts their stored
 * times from its argument.
 */
#include "Platform/Sdk/InterstitialPacing.h"

namespace Platform::Sdk
{
namespace
{
// A rule switched off never forbids; NaN counts as off too, since it compares false.
bool TooSoon(double limit, double since)
{
    return limit >= 0.0 && since < limit;
}
} // namespace

InterstitialVerdict InterstitialPacing::Check(double now) const
{
    if (!m_anyShown)
    {
        if (TooSoon(m_conditions.secondsBeforeFirst, now))
            return InterstitialVerdict::BeforeFirstDelay;
    }
    else
    {
        if (TooSoon(m_conditions.secondsBetween, now - m_lastShown))
            return InterstitialVerdict::WithinInterval;
        if (m_conditions.gamesBetween >= 0 && m_gamesSinceInterstitial < m_conditions.gamesBetween)
            return InterstitialVerdict::TooFewGames;
    }
    // Applies before the first interstitial too. The flag matters because the stored end time
    // starts at 0: a 30 second limit would otherwise forbid until 30 with no video ended.
    if (m_anyRewardedVideo && TooSoon(m_conditions.secondsAfterRewardedVideo, now - m_lastRewardedVideoEnd))
        return InterstitialVerdict::AfterRewardedVideo;
    return InterstitialVerdict::Shown;
}

void InterstitialPacing::RecordInterstitialShown(double now)
{
    m_anyShown = true;
    m_lastShown = now;
    m_gamesSinceInterstitial = 0;
}

void InterstitialPacing::RecordRewardedVideoEnded(double now)
{
    m_anyRewardedVideo = true;
    m_lastRewardedVideoEnd = now;
}
} // namespace Platform::Sdk
