// libFuzzer target: the racer's flags parser on arbitrary arguments (the bytes split at each NUL).
// Every parse either understands the flags or says why not, and the values it accepts are in
// their ranges.
#include "App/Racer/Options.h"
#include "QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietLog();
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty())
        return 0;
    const Options& o = parsed.options;
    if (o.frames < -1 || o.levels < -1 || o.dumpLevel < -1 || !(o.at >= 0.0 && o.at <= 1e6) ||
        o.windowWidth < 64 || o.windowWidth > 4096 || o.windowHeight < 64 || o.windowHeight > 4096)
        __builtin_trap();
    for (const std::string* text : {&o.dataDir, &o.screenshot, &o.font, &o.trace, &o.sandbox, &o.cohort})
        if (!text->empty() && (text->front() == ' ' || text->rfind("--", 0) == 0))
            __builtin_trap();
    return 0;
}
