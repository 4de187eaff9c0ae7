#pragma once
// Command-line flags of the racer executable.
#include <optional>
#include <string>
#include <vector>

struct Options
{
    bool headless = false;
    long frames = -1; // run until closed
    std::string dataDir;
    bool help = false;
};

struct ParsedOptions
{
    Options options;
    std::string error; // empty when the flags were understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
