#pragma once
// Command-line flags of the racer executable.
#include "App/Racer/Autoplay.h"
#include "Platform/Sdk/LocalSdkConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Options
{
    bool headless = false;
    long frames = -1; // run until closed
    std::string dataDir;
    std::string screenshot;  // PNG to save, empty: none
    double at = 0.0;         // game seconds of the screenshot
    std::string sandbox;     // template shown alone ("list": print the names)
    bool showcase = false;   // the showcase scene instead of the game
    std::string font;        // TrueType font for text, empty: the default
    std::string cohort;      // the publisher SDK's A/B cohort, empty: the settings store's "SdkCohort"
    bool printState = false; // print the game master's final state
    bool saveSoak = false;   // hidden: change and save every save file each frame
    long dumpLevel = -1;     // level whose layout is printed as JSON, -1: none
    std::string trace;       // file the game's events are appended to, empty: none
    std::string frameStats;  // file of one JSON line per frame, empty: none
    bool autoplay = false;   // a scripted finger plays
    long levels = -1;        // with autoplay: finished levels before the run stops, -1: no limit
    AutoplaySkill autoplaySkill = AutoplaySkill::Decent; // with autoplay: the finger's error model
    Autoplay::Videos autoplayVideos =
        Autoplay::Videos::Ignore;   // with autoplay: what the finger does with offers
    double videoLoadSeconds = -1.0; // the local SDK's rewarded-video load time, negative: its default
    Platform::Sdk::RewardedVideoOutcome videoOutcome = Platform::Sdk::RewardedVideoOutcome::Watched;
    double renderScale = 0.0; // the 3D scene's fraction of the window, 0: chosen from the frame time
    int windowWidth = 540;    // window size in pixels
    int windowHeight = 960;
    std::optional<uint32_t> seed; // every random source derives from it; none: one is picked
    std::string record;           // file the session is recorded to, empty: none
    std::string replay;           // recorded session played back, empty: none
    double replaySpeed = 1.0;     // in the window: the replay's speed against real time
    bool help = false;
    /// The flags given that change play, in order (a recording keeps them).
    std::vector<std::pair<std::string, std::string>> playFlags;
};

struct ParsedOptions
{
    Options options;
    std::string error; // empty when the flags were understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
