/*
 * Times one racer through its track's obstacle boxes as a two-state walk: between boxes, or inside
 * the one m_inside indexes since m_since.
 */
#include "Assets/scripts/Race/ObstacleCrossings.h"

#include <algorithm>

void ObstacleCrossings::Start(const std::vector<LevelLayout::PlacedObstacle>& track)
{
    m_track = track;
    m_inside = -1;
    m_since = 0.0;
}

void ObstacleCrossings::Follow(float z, double now, float baseSpeed, const Report& report)
{
    // Leaving comes before entering, so a racer crossing a shared edge closes one box and opens
    // the next in the same call.
    if (m_inside >= 0 && z >= m_track[static_cast<size_t>(m_inside)].zMax)
        Leave(z, now, baseSpeed, report);
    if (m_inside >= 0)
        return;
    for (size_t i = 0; i < m_track.size(); ++i)
        if (!m_track[i].kind.empty() && z >= m_track[i].zMin && z < m_track[i].zMax)
        {
            m_inside = static_cast<int>(i);
            m_since = now;
            return;
        }
}

void ObstacleCrossings::Stop(float z, double now, float baseSpeed, const Report& report)
{
    if (m_inside >= 0)
        Leave(z, now, baseSpeed, report);
}

void ObstacleCrossings::Leave(float z, double now, float baseSpeed, const Report& report)
{
    const LevelLayout::PlacedObstacle obstacle = m_track[static_cast<size_t>(m_inside)];
    m_inside = -1;
    const float crossed = std::clamp(z, obstacle.zMin, obstacle.zMax) - obstacle.zMin;
    const double seconds = now - m_since;
    // For a box from 10 to 16 left at base speed 4 after 3.5 seconds, free is 1.5 and lost is 2.0.
    const double free = baseSpeed > 0.f ? crossed / baseSpeed : 0.0;
    report(obstacle, seconds, std::max(0.0, seconds - free));
}
