#include "Platform/Host/DynamicResolution.h"

#include <algorithm>

namespace Platform
{
namespace
{
// Frames to wait after a step down and after a step up.
constexpr int WaitAfterDown = 10;
constexpr int WaitAfterUp = 30;
// Fractions of the budget: step down above the first, step up while a larger scale stays below
// the second.
constexpr double High = 0.85;
constexpr double Fits = 0.75;
// Shares of late frames (averaged over about the last 50): more than TooMany steps down, a step up
// needs fewer than FewEnough (no late frame in the last 35 or so).
constexpr double LateWeight = 0.02;
constexpr double TooMany = 0.05;
constexpr double FewEnough = 0.01;
} // namespace

float DynamicResolution::Next(double workSeconds)
{
    m_average = m_average < 0.0 ? workSeconds : 0.9 * m_average + 0.1 * workSeconds;
    m_late = (1.0 - LateWeight) * m_late + (workSeconds > Budget ? LateWeight : 0.0);
    if (m_wait > 0)
    {
        --m_wait;
        return m_scale;
    }
    if ((m_average > High * Budget || m_late > TooMany) && m_scale > Floor)
    {
        m_scale = std::max(Floor, m_scale - Step);
        m_wait = WaitAfterDown;
        // The late frames seen so far were at the larger scale: only new ones should step again.
        m_late = std::min(m_late, 0.5 * TooMany);
        return m_scale;
    }
    if (m_scale < 1.f)
    {
        const float up = std::min(1.f, m_scale + Step);
        const double grown = static_cast<double>(up * up) / static_cast<double>(m_scale * m_scale);
        if (m_average * grown < Fits * Budget && m_late < FewEnough)
        {
            m_scale = up;
            m_wait = WaitAfterUp;
        }
    }
    return m_scale;
}
} // namespace Platform
