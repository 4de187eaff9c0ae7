#pragma once
// The fuzz targets feed millions of bad inputs: their log lines are dropped, not printed.
#include "Platform/Core/Log.h"

#include <string_view>

inline void QuietLog()
{
    static const bool quiet = (Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {}), true);
    (void)quiet;
}
