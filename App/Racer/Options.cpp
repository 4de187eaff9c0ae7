/*
 * Turns command-line arguments into an Options value through one table keyed by flag name, which
 * also produces the usage text. Each table entry carries a function that parses the flag's value,
 * stores it and returns false to refuse it. ParseOptions walks the arguments from left to right
 * and stops at the first one it cannot accept, leaving the reason in the error text. Accepted
 * flags that change play are also kept as plain text, so a recorded run can be put through the
 * same parser again.
 */
#include "App/Racer/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace
{
// Plain decimal digits only: no sign, no spaces, no "0x".
bool ParseCount(const std::string& text, long& out)
{
    // The empty test is needed because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    long v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for long passes the digit test above and is refused here, since
    // from_chars reports it as out of range. On every failure the caller's value stays as it was.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = v;
    return true;
}

// Decimal digits with at most one point: no sign, no exponent, no "0x", no "inf".
bool ParseSeconds(const std::string& text, double& out)
{
    // Lets through "5", ".5" and "5."; refuses ".", "1.2.3", "-1" and "1e3".
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1 || text == ".")
        return false;
    // strtod on what is already plain digits (the web build's library has no floating from_chars).
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod follows the C locale: where the decimal mark is a comma it stops at the point, and
    // the end test then refuses "0.5" instead of taking it as 0. The upper limit of 1000000 is
    // itself accepted.
    if (end != text.c_str() + text.size() || !(v >= 0.0) || v > 1e6)
        return false;
    out = v;
    return true;
}

// Takes a plain char of any value, whereas std::isspace is undefined for negative ones and depends
// on the locale.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// "--data-dir --headless" forgot the folder; " 5" or "\t5" is not what was meant either.
bool IsPlainValue(const std::string& value)
{
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // Only the first character is checked for space: "my folder" passes. "-5" passes too and is
    // left to the number parsers, which refuse the sign.
    return !value.empty() && !IsSpace(value.front()) && value.rfind("--", 0) != 0;
}

// Stores the text even when it is empty and refused; ParseOptions then returns an error, so the
// stored value does not count.
bool ParseText(const std::string& text, std::string& out)
{
    out = text;
    return !text.empty();
}

bool IsCohortName(const std::string& text)
{
    if (text.empty() || text.size() > 64)
        return false;
    for (char c : text)
    {
        // The ranges are spelled out for plain ASCII, so the bytes of an accented letter in UTF-8
        // are refused.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

// One of a few names, each standing for a value.
template <class T> bool ParseNamed(const std::string& text, const std::map<std::string, T>& names, T& out)
{
    // The match is exact and case-sensitive: "watched" is found, "Watched" is not, and a miss
    // leaves the caller's value alone.
    const auto it = names.find(text);
    if (it == names.end())
        return false;
    out = it->second;
    return true;
}

const std::map<std::string, Platform::Sdk::RewardedVideoOutcome> VideoOutcomes = {
    {"watched", Platform::Sdk::RewardedVideoOutcome::Watched},
    {"closed", Platform::Sdk::RewardedVideoOutcome::Closed},
    {"never", Platform::Sdk::RewardedVideoOutcome::Never},
};

const std::map<std::string, Autoplay::Videos> AutoplayVideos = {
    {"ignore", Autoplay::Videos::Ignore},
    {"watch", Autoplay::Videos::Watch},
    {"close", Autoplay::Videos::Close},
};

// "WxH", each side within 64..4096 pixels.
bool ParseWindow(const std::string& text, int& width, int& height)
{
    // Splits at the first 'x': "540x960" gives "540" and "960", while "540x960x2" leaves "960x2",
    // which ParseCount refuses. The npos test has to come first, because the substr calls rely on
    // a real position.
    const size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h) ||
        w < 64 || h < 64 || w > 4096 || h > 4096)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// A 32-bit unsigned seed in decimal.
bool ParseSeed(const std::string& text, std::optional<uint32_t>& out)
{
    long v = 0;
    // The range is tested before the narrowing cast, so 4294967296 is refused rather than wrapping
    // round to seed 0.
    if (!ParseCount(text, v) || v > 0xFFFFFFFFL)
        return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// A speed factor in (0, 100].
bool ParseSpeed(const std::string& text, double& out)
{
    // Shares the number syntax of ParseSeconds but also refuses zero, which that one allows. The
    // local keeps a refused speed such as 150 out of the options.
    double v = 0.0;
    if (!ParseSeconds(text, v) || v <= 0.0 || v > 100.0)
        return false;
    out = v;
    return true;
}

// The flags that change how the game plays: a recording keeps them and its replay sets them again.
const std::set<std::string> PlayFlagNames = {"--cohort", "--sdk-video-load", "--sdk-video",
                                             "--autoplay-videos", "--autoplay-skill"};

struct Flag
{
    const char* valueName; // nullptr: the flag takes no value
    const char* help;      // nullptr: a test flag, left out of the usage text
    // Stores the value and tells whether it was acceptable. A flag that takes no value is called
    // with an empty string.
    std::function<bool(Options&, const std::string&)> apply;
};

// Built on the first call and shared afterwards. The map's order is also the order of the usage
// text, so where an entry stands in this list does not matter.
const std::map<std::string, Flag>& Flags()
{
    // The switches return the assignment itself: it yields true, which doubles as "accepted". Some
    // entries store first and check afterwards, so "--render-scale 0.1" writes 0.1 and is then
    // refused by its range test.
    static const std::map<std::string, Flag> flags = {
        {"--headless",
         {nullptr, "run the frame loop with null backends (no window, no display needed)",
          [](Options& o, const std::string&) { return o.headless = true; }}},
        {"--frames",
         {"N", "stop after N frames (headless: virtual clock, 1/60 s per frame)",
          [](Options& o, const std::string& v) { return ParseCount(v, o.frames); }}},
        {"--data-dir",
         {"DIR", "where saved files go (default: the platform's preference path)",
          [](Options& o, const std::string& v)
          {
              o.dataDir = v;
              return !v.empty();
          }}},
        {"--screenshot",
         {"FILE", "save a PNG of the window at the time given by --at, then exit",
          [](Options& o, const std::string& v) { return ParseText(v, o.screenshot); }}},
        {"--at",
         {"SECONDS", "game time of the screenshot (default 0: the first frame)",
          [](Options& o, const std::string& v) { return ParseSeconds(v, o.at); }}},
        {"--sandbox",
         {"NAME", "show one template alone in front of the camera; 'list' prints the names",
          [](Options& o, const std::string& v) { return ParseText(v, o.sandbox); }}},
        {"--showcase",
         {nullptr, "show the rendering and UI showcase scene instead of the game",
          [](Options& o, const std::string&) { return o.showcase = true; }}},
        {"--font",
         {"FILE", "TrueType font for all text (default: DejaVu Sans)",
          [](Options& o, const std::string& v) { return ParseText(v, o.font); }}},
        {"--cohort",
         {"NAME", "the player's A/B cohort (letters, digits, '_', '-', '.'; at most 64)",
          [](Options& o, const std::string& v)
          {
              o.cohort = v;
              return IsCohortName(v);
          }}},
        {"--print-state",
         {nullptr, "print the game master's state when the run ends (\"state: GameInit\")",
          [](Options& o, const std::string&) { return o.printState = true; }}},
        {"--save-soak", {nullptr, nullptr, [](Options& o, const std::string&) { return o.saveSoak = true; }}},
        {"--dump-level",
         {"N", "print the layout of level N as JSON (headless) and exit",
          [](Options& o, const std::string& v) { return ParseCount(v, o.dumpLevel); }}},
        {"--trace",
         {"FILE", "append one JSON line per game event to FILE",
          [](Options& o, const std::string& v) { return ParseText(v, o.trace); }}},
        {"--frame-stats",
         {"FILE", "write one JSON line per frame to FILE: its work in ms, draws, triangles, UI rebuilds",
          [](Options& o, const std::string& v) { return ParseText(v, o.frameStats); }}},
        {"--autoplay",
         {nullptr, "a scripted finger plays the game through injected touches",
          [](Options& o, const std::string&) { return o.autoplay = true; }}},
        {"--levels",
         {"N", "with --autoplay: stop after N finished levels (exit 0)",
          [](Options& o, const std::string& v) { return ParseCount(v, o.levels); }}},
        {"--autoplay-skill",
         {"SKILL", "with --autoplay: how well the finger plays: novice, decent (default) or expert",
          [](Options& o, const std::string& v)
          { return ParseNamed(v, AutoplaySkill::Named(), o.autoplaySkill); }}},
        {"--autoplay-videos",
         {"MODE", "with --autoplay: ignore offers (default), or take each one and watch or close its video",
          [](Options& o, const std::string& v) { return ParseNamed(v, AutoplayVideos, o.autoplayVideos); }}},
        {"--sdk-video-load",
         {"SECONDS", "seconds the simulated SDK takes to load each rewarded video (default 2)",
          [](Options& o, const std::string& v) { return ParseSeconds(v, o.videoLoadSeconds); }}},
        {"--sdk-video",
         {"MODE",
          "the simulated viewer of rewarded videos: watched (default; the close button "
          "still closes early), closed (closes each as soon as it can) or never (none loads)",
          [](Options& o, const std::string& v) { return ParseNamed(v, VideoOutcomes, o.videoOutcome); }}},
        {"--render-scale",
         {"X",
          "draw the 3D scene at this fraction of the window (0.25 to 1), the UI at full size; "
          "without it the window picks the scale from the frame time (0.5 to 1)",
          [](Options& o, const std::string& v)
          { return ParseSeconds(v, o.renderScale) && o.renderScale >= 0.25 && o.renderScale <= 1.0; }}},
        {"--window",
         {"WxH", "window size in pixels (default 540x960; 540x1260 is 9:21)",
          [](Options& o, const std::string& v) { return ParseWindow(v, o.windowWidth, o.windowHeight); }}},
        {"--seed",
         {"N", "derive every random source from N (0 to 4294967295; default: one is picked and traced)",
          [](Options& o, const std::string& v) { return ParseSeed(v, o.seed); }}},
        {"--record",
         {"FILE", "record the session (saves, seed, flags, frame times, input, SDK outcomes) to FILE",
          [](Options& o, const std::string& v) { return ParseText(v, o.record); }}},
        {"--replay",
         {"FILE", "play a recorded session back from its saves into --data-dir (an empty folder)",
          [](Options& o, const std::string& v) { return ParseText(v, o.replay); }}},
        {"--replay-speed",
         {"X", "in the window: replay X times as fast as it was played (default 1)",
          [](Options& o, const std::string& v) { return ParseSpeed(v, o.replaySpeed); }}},
        {"--help", {nullptr, "list the flags", [](Options& o, const std::string&) { return o.help = true; }}},
    };
    return flags;
}
} // namespace

// On an error the options still hold whatever the earlier flags set, so callers must look at the
// error first. A repeated flag overwrites its earlier value: "--frames 5 --frames 9" ends with 9.
ParsedOptions ParseOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& name = args[i];
        // The whole argument is the key, so "--frames=10" is an unknown flag; the value must be
        // the next argument.
        auto it = Flags().find(name);
        if (it == Flags().end())
        {
            parsed.error = "unknown flag: " + name;
            return parsed;
        }
        std::string value;
        if (it->second.valueName)
        {
            if (i + 1 >= args.size())
            {
                parsed.error = name + " needs a value " + it->second.valueName;
                return parsed;
            }
            // Steps over the value so that the loop does not read it as a flag: for "--frames 10"
            // at index 0, the value is index 1 and the loop goes on at 2.
            value = args[++i];
        }
        // The general check applies only to flags that take a value, since the others have an
        // empty one here. It runs first, so "--data-dir --headless" is refused before the folder
        // is set.
        if ((it->second.valueName && !IsPlainValue(value)) || !it->second.apply(parsed.options, value))
        {
            parsed.error = "bad value for " + name + ": '" + value + "'";
            return parsed;
        }
        // Kept only once the value was accepted, repeats included. Every name in PlayFlagNames
        // must be a flag that takes a value, because a replay passes each pair back as two
        // arguments.
        if (PlayFlagNames.count(name))
            parsed.options.playFlags.emplace_back(name, value);
    }
    return parsed;
}

std::string UsageText()
{
    std::string text = "usage: racer [flags]\n";
    for (const auto& [name, flag] : Flags())
    {
        if (!flag.help)
            continue;
        std::string left = "  " + name + (flag.valueName ? std::string(" ") + flag.valueName : std::string());
        // Pads the left part to 22 characters, or to one space past its end when it is longer: "
        // --frames N" grows from 12 to 22, "  --autoplay-videos MODE" from 24 to 25. Help texts
        // therefore line up except after long flags.
        left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
        text += left + flag.help + "\n";
    }
    return text;
}
