#include "Platform/Sdk/EventLog.h"

#include "Platform/Core/Log.h"

namespace Platform::Sdk
{
EventLog::EventLog(std::string path) : m_path(std::move(path))
{
    if (m_path.empty())
        return;
    m_file.open(m_path, std::ios::out | std::ios::app | std::ios::binary);
    if (!m_file.is_open())
        Log::Warning("Sdk: cannot open the events log \"" + m_path + "\"; SDK events are not recorded");
}

void EventLog::Append(const nlohmann::ordered_json& line)
{
    if (!m_file.is_open())
        return;
    // Placements and names come from callers; bad UTF-8 must not throw out of a frame.
    m_file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    m_file.flush();
    if (!m_file)
    {
        Log::Warning("Sdk: cannot write the events log \"" + m_path +
                     "\"; SDK events are no longer recorded");
        m_file.close();
    }
}
} // namespace Platform::Sdk
