/*
 * Routes every message through one process-wide sink, which SetSink replaces and a Capture takes
 * over for its lifetime. Nested captures must end in reverse order, because each puts back the
 * sink it found. Nothing here locks the sink or the captured lines.
 */
#include "Platform/Core/Log.h"

#include <cstdio>

namespace Platform::Log
{
namespace
{
void DefaultSink(LogLevel level, std::string_view message)
{
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so the precision limits what is read.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Sink& CurrentSink()
{
    static Sink sink = DefaultSink;
    return sink;
}
} // namespace

void Write(LogLevel level, std::string_view message)
{
    CurrentSink()(level, message);
}
void Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void SetSink(Sink sink)
{
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
}

Capture::Capture() : m_previous(CurrentSink())
{
    CurrentSink() = [this](LogLevel, std::string_view message) { m_lines.emplace_back(message); };
}

Capture::~Capture()
{
    CurrentSink() = std::move(m_previous);
}

bool Capture::Contains(std::string_view fragment) const
{
    return Count(fragment) > 0;
}

size_t Capture::Count(std::string_view fragment) const
{
    size_t n = 0;
    // Counts matching lines, not occurrences: a line holding the fragment twice adds one.
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos)
            ++n;
    return n;
}
} // namespace Platform::Log
