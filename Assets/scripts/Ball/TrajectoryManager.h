#pragma once
// Builds the throws' paths on the spline carried by its own object; one per scene, reached
// through Instance().
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Ball/Trajectory.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Spline/Spline.h"

#include <vector>

namespace Platform
{
class SplineComponent;
}

class TrajectoryManager : public Quenlo::Pattern::SingletonMB<TrajectoryManager>
{
public:
    /// Found at creation on the manager's own object.
    Platform::Handle<Platform::SplineComponent> m_Spline;

    void Awake() override;

    /// The arc start → top → end sampled about `_DotSpacing` apart along its length, from the
    /// start on; the end itself only when the samples land on it. A spacing that gives no
    /// finite positive step yields the start alone. The last two arguments change nothing.
    Trajectory NewTrajectory(const Platform::Vector3& _StartPoint, const Platform::Vector3& _EndPoint,
                             const Platform::Vector3& _TopPoint, float _DotSpacing, int _DetailedPrecision,
                             bool _HasDetailedPrecision);
    /// The arc start → m → end (m: the midpoint's X and Z, the end's Y + 2) sampled at the
    /// percents 0, 1/_Precision, ... up to 1; a precision that gives no finite positive step
    /// yields the start alone.
    std::vector<Platform::Vector3> NewTrajectory(const Platform::Vector3& _StartPoint,
                                                 const Platform::Vector3& _EndPoint, int _Precision);
    /// The same arc's control points in world space, unsampled.
    std::vector<Platform::Vector3> NewTrajectory(const Platform::Vector3& _StartPoint,
                                                 const Platform::Vector3& _EndPoint);

private:
    Platform::SplinePoint PointFToPoint(const Platform::Vector3& pf) const;
    /// Sets the spline to the points and rebuilds it now; false without a spline.
    bool SetSpline(const std::vector<Platform::Vector3>& _points);
    /// Positions at 0, step, 2 × step ... while at most 1; the start alone for a step that is not
    /// finite and positive.
    std::vector<Platform::Vector3> Sample(double _step) const;
};
