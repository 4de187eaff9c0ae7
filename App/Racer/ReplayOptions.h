#pragma once
// The options a replay runs with: the recording decides the seed and the flags that change play;
// the flags given with --replay only say how to show it and where its saves go.
#include "App/Racer/Options.h"
#include "Platform/Host/Session.h"

#include <string>
#include <vector>

namespace ReplayOptions
{
/// Why the flags given cannot go with --replay (a message for the player); empty when they can.
std::string Conflict(const Options& options);
/// `args` (the command line) parsed again with the recorded play flags, seed and screen size.
ParsedOptions WithRecordedFlags(const std::vector<std::string>& args, const Platform::Session& session);
} // namespace ReplayOptions
