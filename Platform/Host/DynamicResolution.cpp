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
} // namespace

float DynamicResolution::Next(double workSeconds)
{
    m_average = m_average < 0.0 ? workSeconds : 0.9 * m_average + 0.1 * workSeconds;
    if (m_wait > 0)
    {
        --m_wait;
        return m_scale;
    }
    if (m_average > High * Budget && m_scale > Floor)
    {
        m_scale = std::max(Floor, m_scale - Step);
        m_wait = WaitAfterDown;
        return m_scale;
    }
    if (m_scale < 1.f)
    {
        const float up = std::min(1.f, m_scale + Step);
        const double grown = static_cast<double>(up * up) / static_cast<double>(m_scale * m_scale);
        if (m_average * grown < Fits * Budget)
        {
            m_scale = up;
            m_wait = WaitAfterUp;
        }
    }
    return m_scale;
}
} // namespace Platform
