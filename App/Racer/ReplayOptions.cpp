/*
 * Decides whether the given options can go with a replay, then builds the replay's own options by
 * parsing the command line again with the recorded flags added.
 */
#include "App/Racer/ReplayOptions.h"

#include "App/Racer/SavedFiles.h"

namespace ReplayOptions
{
std::string Conflict(const Options& options)
{
    if (!options.record.empty())
        return "--replay and --record do not go together";
    if (options.autoplay)
        return "--replay plays the recorded input: drop --autoplay";
    if (options.seed)
        return "--replay uses the recorded seed: drop --seed";
    // Names only the first such flag; a second one is reported on the next try.
    if (!options.playFlags.empty())
        return "--replay uses the recorded " + options.playFlags.front().first + ": drop it";
    // Must come before the folder test, which would count an empty path as a missing folder and
    // accept it.
    if (options.dataDir.empty())
        return "--replay needs --data-dir, an empty or new folder for the recorded saves";
    if (!SavedFiles::IsEmptyOrMissing(options.dataDir))
        return "--replay needs an empty or new --data-dir; " + options.dataDir + " holds files";
    return {};
}

// The options of the replay: those given, then the recorded flags that change play.
ParsedOptions WithRecordedFlags(const std::vector<std::string>& args, const Platform::Session& session)
{
    std::vector<std::string> all = args;
    for (const auto& [name, value] : session.flags)
    {
        all.push_back(name);
        all.push_back(value);
    }
    ParsedOptions parsed = ParseOptions(all);
    // Set after parsing, so the recorded size wins over a given --window.
    parsed.options.seed = session.seed;
    parsed.options.windowWidth = session.screenWidth;
    parsed.options.windowHeight = session.screenHeight;
    return parsed;
}
} // namespace ReplayOptions
