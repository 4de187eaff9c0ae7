#pragma once
// A thrown ball's path: world points sampled along the arc from the hand over its top point to
// the aimed point. Path serves the preview and its obstruction test; the ball follows
// DetailedPath.
#include "Platform/Core/Math.h"

#include <utility>
#include <vector>

class Trajectory
{
public:
    Trajectory(const Platform::Vector3& _InitialPosition, std::vector<Platform::Vector3> _Path,
               std::vector<Platform::Vector3> _DetailedPath, const Platform::Vector3& _HighestPathPoint,
               float _PointSpacing)
        : m_InitialPosition(_InitialPosition), m_Path(std::move(_Path)),
          m_DetailedPath(std::move(_DetailedPath)), m_HighestPathPoint(_HighestPathPoint),
          m_PointSpacing(_PointSpacing)
    {
    }

    /// Where the ball starts (the arc's first control point).
    const Platform::Vector3& InitialPosition() const { return m_InitialPosition; }
    /// Points about PointSpacing apart, the first at the start.
    const std::vector<Platform::Vector3>& Path() const { return m_Path; }
    /// The points the ball follows.
    const std::vector<Platform::Vector3>& DetailedPath() const { return m_DetailedPath; }
    /// The arc's top control point.
    const Platform::Vector3& HighestPathPoint() const { return m_HighestPathPoint; }
    float PointSpacing() const { return m_PointSpacing; }

private:
    Platform::Vector3 m_InitialPosition;
    std::vector<Platform::Vector3> m_Path;
    std::vector<Platform::Vector3> m_DetailedPath;
    Platform::Vector3 m_HighestPathPoint;
    float m_PointSpacing;
};
