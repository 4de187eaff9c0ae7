/*
 * Builds throw paths by loading three control points into one spline component and reading points
 * back from it. The NewTrajectory overloads all overwrite that same spline, but return copies, so
 * earlier results stay intact. Awake must have found the component first; otherwise SetSpline
 * fails and each overload returns its fallback.
 */
#include "Assets/scripts/Ball/TrajectoryManager.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Spline/SplineComponent.h"

#include <cmath>

using Platform::Vector3;

namespace
{
// The quick arc rises this far above its end point, midway.
constexpr float QuickArcRise = 2.f;

// The start's height plays no part: from (0, 1, 0) to (4, 3, 8) the top is (2, 5, 4).
Vector3 QuickArcTop(const Vector3& start, const Vector3& end)
{
    const Vector3 middle = (start + end) * 0.5f;
    return Vector3(middle.x, end.y + QuickArcRise, middle.z);
}
} // namespace

void TrajectoryManager::Awake()
{
    m_Spline = Platform::Handle<Platform::SplineComponent>(
        GetGameObject().GetComponent<Platform::SplineComponent>());
}

Platform::SplinePoint TrajectoryManager::PointFToPoint(const Vector3& pf) const
{
    return Platform::SplineComponent::CreatePoint(pf);
}

bool TrajectoryManager::SetSpline(const std::vector<Vector3>& _points)
{
    Platform::SplineComponent* spline = m_Spline.Get();
    PLATFORM_ASSERT(spline, false);
    std::vector<Platform::SplinePoint> points;
    points.reserve(_points.size());
    for (const Vector3& p : _points)
        points.push_back(PointFToPoint(p));
    spline->SetPoints(points);
    // The curve is rebuilt at once because callers measure or sample it straight after this
    // returns.
    spline->RebuildImmediate();
    return true;
}

std::vector<Vector3> TrajectoryManager::Sample(double _step) const
{
    // Needs a spline already set: the handle is dereferenced unchecked, so callers go through
    // SetSpline first.
    const Platform::SplineComponent& spline = *m_Spline.Get();
    // A zero, negative or endless step would never reach the end.
    if (!(std::isfinite(_step) && _step > 0.0))
        return {spline.EvaluatePosition(0.0)};
    std::vector<Vector3> samples;
    // Both ends are included when the step lands on them: 0.25 gives five samples, while 0.3 gives
    // four and stops at 0.9, short of the end.
    for (double percent = 0.0; percent <= 1.0; percent += _step)
        samples.push_back(spline.EvaluatePosition(percent));
    return samples;
}

Trajectory TrajectoryManager::NewTrajectory(const Vector3& _StartPoint, const Vector3& _EndPoint,
                                            const Vector3& _TopPoint, float _DotSpacing,
                                            int /*_DetailedPrecision*/, bool /*_HasDetailedPrecision*/)
{
    // The spline takes its points in travel order, with the top in the middle, unlike the
    // parameter order.
    if (!SetSpline({_StartPoint, _TopPoint, _EndPoint}))
        return Trajectory(_StartPoint, {_StartPoint}, {_StartPoint}, _TopPoint, _DotSpacing);
    const float length = m_Spline.Get()->CalculateLength(0.0, 1.0);
    // A length of 10 with spacing 0.5 gives 20 dots and a step of 0.05. Zero length makes the step
    // infinite and zero spacing makes it zero, and Sample then returns just the start.
    const float dots = length / _DotSpacing;
    std::vector<Vector3> samples = Sample(1.0 / static_cast<double>(dots));
    // Copied before samples is moved from, so both paths hold the same points.
    std::vector<Vector3> detailed = samples;
    return Trajectory(_StartPoint, std::move(samples), std::move(detailed), _TopPoint, _DotSpacing);
}

std::vector<Vector3> TrajectoryManager::NewTrajectory(const Vector3& _StartPoint, const Vector3& _EndPoint,
                                                      int _Precision)
{
    if (!SetSpline({_StartPoint, QuickArcTop(_StartPoint, _EndPoint), _EndPoint}))
        return {_StartPoint};
    // A precision of 4 gives a step of 0.25; zero gives an infinite step and so a single point.
    return Sample(1.0 / static_cast<double>(_Precision));
}

std::vector<Vector3> TrajectoryManager::NewTrajectory(const Vector3& _StartPoint, const Vector3& _EndPoint)
{
    if (!SetSpline({_StartPoint, QuickArcTop(_StartPoint, _EndPoint), _EndPoint}))
        return {};
    std::vector<Vector3> points;
    // These are the spline's control points themselves, not samples along the curve.
    for (const Platform::SplinePoint& p : m_Spline.Get()->Points())
        points.push_back(p.position);
    return points;
}
