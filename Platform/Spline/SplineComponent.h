#pragma once
// A spline carried by a scene object, as the spline library's component: control points set in
// world space, evaluated by percent of the length. The object's transform does not move the
// points.
#include "Platform/Core/Component.h"
#include "Platform/Spline/Spline.h"

#include <vector>

namespace Platform
{
class SplineComponent final : public Component
{
public:
    /// World-space points; the next query, or RebuildImmediate(), rebuilds.
    void SetPoints(const std::vector<SplinePoint>& points) { m_spline.SetPoints(points); }
    const std::vector<SplinePoint>& GetPoints() const { return m_spline.GetPoints(); }
    static SplinePoint CreatePoint(const Vector3& position) { return Spline::MakePoint(position); }
    SplineType Type() const { return m_spline.Type(); }
    void SetType(SplineType type) { m_spline.SetType(type); }
    /// Rebuilds the internal samples now.
    void RebuildImmediate() { m_spline.Rebuild(); }
    Vector3 EvaluatePosition(double percent) const { return m_spline.EvaluatePosition(percent); }
    float CalculateLength(double from = 0.0, double to = 1.0) const
    {
        return m_spline.CalculateLength(from, to);
    }
    const Spline& Curve() const { return m_spline; }

private:
    Spline m_spline;
};
} // namespace Platform
