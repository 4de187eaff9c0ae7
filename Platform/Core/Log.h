#pragma once
// The log facade: every line the game or engine logs goes through here, so tests can capture it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
enum class LogLevel
{
    Info,
    Warning,
    Error
};

namespace Log
{
using Sink = std::function<void(LogLevel, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

/// Replaces where lines go (standard error by default); an empty sink restores the default.
void SetSink(Sink sink);

/// Collects every line written while it lives (and nothing reaches the previous sink).
class Capture
{
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    Sink m_previous;
};
} // namespace Log
} // namespace Platform
