#include "App/Racer/Options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

namespace
{
bool ParseCount(const std::string& text, long& out)
{
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0)
        return false;
    out = v;
    return true;
}

struct Flag
{
    const char* valueName; // nullptr: the flag takes no value
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;
};

const std::map<std::string, Flag>& Flags()
{
    static const std::map<std::string, Flag> flags = {
        {"--headless",
         {nullptr, "run the frame loop with null backends (no window, no display needed)",
          [](Options& o, const std::string&) { return o.headless = true; }}},
        {"--frames",
         {"N", "stop after N frames (headless: virtual clock, 1/60 s per frame)",
          [](Options& o, const std::string& v) { return ParseCount(v, o.frames); }}},
        {"--data-dir",
         {"DIR", "where saved files go (default: the platform's preference path)",
          [](Options& o, const std::string& v) {
              o.dataDir = v;
              return !v.empty();
          }}},
        {"--help", {nullptr, "list the flags", [](Options& o, const std::string&) { return o.help = true; }}},
    };
    return flags;
}
} // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& name = args[i];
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
            value = args[++i];
        }
        if (!it->second.apply(parsed.options, value))
        {
            parsed.error = "bad value for " + name + ": '" + value + "'";
            return parsed;
        }
    }
    return parsed;
}

std::string UsageText()
{
    std::string text = "usage: racer [flags]\n";
    for (const auto& [name, flag] : Flags())
    {
        std::string left = "  " + name + (flag.valueName ? std::string(" ") + flag.valueName : std::string());
        left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
        text += left + flag.help + "\n";
    }
    return text;
}
