#pragma once
// A smooth curve through a list of world-space control points, read by percent of its length.
#include "Platform/Core/Math.h"

#include <vector>

namespace Platform
{
/// How a spline passes from one control point to the next.
enum class SplineType
{
    /// Centripetal Catmull-Rom: smooth through every point (see Spline).
    CatmullRom,
    /// Straight lines between consecutive points (a polyline).
    Linear,
};

/// A control point of a spline. Position is its only property.
struct SplinePoint
{
    Vector3 position{0.f};

    SplinePoint() = default;
    explicit SplinePoint(const Vector3& position_) : position(position_) {}
    bool operator==(const SplinePoint&) const = default;
};

/// Centripetal Catmull-Rom (alpha 0.5: no cusps or self-loops within a segment) through every
/// control point, starting exactly on the first and ending exactly on the last; the end segments
/// use phantom points mirrored through the end points (2·P0 − P1). One distinct point gives a
/// constant, two a straight line. Consecutive points closer than 1e-6 count as one, and
/// non-finite points are dropped (logged), so no input yields NaN; no points gives the origin.
///
/// Percent is the fraction of the arc length (uniform speed): the position at 0.5 lies half
/// the length along the curve. Lengths are integrated adaptively (Gauss-Legendre) to about 1e-8
/// relative. Queries rebuild first if the points changed since the last build. Main thread only.
class Spline
{
public:
    Spline() = default;

    /// Replaces the control points (world space). The next query, or Rebuild(), rebuilds.
    void SetPoints(const std::vector<SplinePoint>& points);
    /// The control points as they were set, duplicates included.
    const std::vector<SplinePoint>& GetPoints() const { return m_points; }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    static SplinePoint MakePoint(const Vector3& position) { return SplinePoint(position); }

    SplineType Type() const { return m_type; }
    /// The next query, or Rebuild(), rebuilds with the new type.
    void SetType(SplineType type);

    /// Builds the curve and its length table now, so the next queries do no building.
    void Rebuild();

    /// World position at `percent` of the length, clamped to [0, 1] (NaN reads as 0).
    Vector3 EvaluatePosition(double percent) const;
    /// World length between two percents (clamped, in either order).
    float CalculateLength(double from = 0.0, double to = 1.0) const;

private:
    // One segment as a cubic in its own parameter u in [0, 1]: p0 + u(c1 + u(c2 + u·c3)).
    struct Segment
    {
        glm::dvec3 p0, c1, c2, c3;
        glm::dvec3 At(double u) const { return p0 + u * (c1 + u * (c2 + u * c3)); }
        double Speed(double u) const;
        double Length(double u0, double u1) const;
    };

    void EnsureBuilt() const;
    void Build() const;

    std::vector<SplinePoint> m_points;
    SplineType m_type = SplineType::CatmullRom;
    // Built lazily from m_points: the curve, and the arc length at every table step
    // (TableSteps steps of u per segment).
    mutable bool m_built = false;
    mutable std::vector<glm::dvec3> m_distinct;
    mutable std::vector<Segment> m_segments;
    mutable std::vector<double> m_arc;
};
} // namespace Platform
