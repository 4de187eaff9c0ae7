#pragma once
// Appends one JSON object per line to a file, flushed line by line so a crash loses nothing.
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace Platform::Sdk
{
class EventLog
{
public:
    /// An empty path records nothing. A file that cannot be opened or written is reported once
    /// in the log; the owner keeps working without it.
    explicit EventLog(std::string path);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void Append(const nlohmann::ordered_json& line);

    bool IsWriting() const { return m_file.is_open(); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::ofstream m_file;
};
} // namespace Platform::Sdk
