#pragma once
// The host of this platform that the flags ask for (on the recorded screen when replaying);
// null (reported) when it cannot open.
#include "App/Racer/Options.h"
#include "Platform/Host/Host.h"

#include <memory>

namespace Platform
{
struct Session;
}

std::unique_ptr<Platform::Host> MakeHost(const Options& options, const char* title,
                                         const Platform::Session* replayed);
