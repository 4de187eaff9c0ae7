#pragma once
// A recorded session: what a run started from (the game's version, the seed, the flags that change
// play, the screen and the saved files) and, frame by frame, everything that came from outside:
// the frame time, the pointer events queued before the frame and the SDK's outcomes after it.
#include "Platform/Input/PointerEvent.h"
#include "Platform/Sdk/SdkOutcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
struct SessionFrame
{
    struct ScreenSize
    {
        int width = 0;
        int height = 0;
        bool operator==(const ScreenSize&) const = default;
    };

    /// Real seconds the clock gave the frame.
    double frameTime = 0.0;
    /// The screen's size from this frame on, when it changed (set once its events are queued).
    std::optional<ScreenSize> screen;
    /// Queued before the frame, in order; positions in pixels of the screen in use then (the
    /// last frame's size).
    std::vector<PointerEvent> events;
    /// What the SDK decided in the update after the frame, in order.
    std::vector<Sdk::SdkOutcome> outcomes;
};

struct Session
{
    struct File
    {
        std::string name; // a plain file name of the app files directory
        std::vector<uint8_t> bytes;
    };

    std::string gameVersion;
    uint32_t seed = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    /// The flags that change play, as given ("--cohort", "B").
    std::vector<std::pair<std::string, std::string>> flags;
    /// The app files as the run found them.
    std::vector<File> files;
    std::vector<SessionFrame> frames;
};
} // namespace Platform
