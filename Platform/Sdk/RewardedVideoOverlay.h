#pragma once
#include <string>

namespace Platform::Sdk
{
/// What the local SDK's rewarded-video overlay shows this frame.
struct RewardedVideoOverlay
{
    bool playing = false;
    std::string placement;
    /// Countdown to the end of the video, in seconds.
    double secondsLeft = 0.0;
    bool closeButtonShown = false;
};
} // namespace Platform::Sdk
