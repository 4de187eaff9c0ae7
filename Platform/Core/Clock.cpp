/*
 * Measures the seconds between successive calls on a monotonic clock, so adjusting the system time
 * cannot yield a negative frame.
 */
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
    const double elapsed = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return elapsed;
}
} // namespace Platform
