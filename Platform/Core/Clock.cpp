#include "Platform/Core/Clock.h"

namespace Platform
{
double RealClock::NextFrame()
{
    const auto now = std::chrono::steady_clock::now();
    if (!m_started)
    {
        m_started = true;
        m_last = now;
        return 0.0;
    }
    // Whole microseconds: what a recording keeps of a frame time, exactly and in few bytes.
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - m_last);
    m_last += elapsed;
    return static_cast<double>(elapsed.count()) / 1e6;
}
} // namespace Platform
