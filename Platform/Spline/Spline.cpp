/*
 * Turns control points into cubic segments in double precision and a running table of arc length,
 * then maps a percent to a point by table lookup and a few Newton steps. The setters only store
 * their input and clear m_built; the first query after that runs Build, which derives m_distinct
 * from the points, m_segments from m_distinct and m_arc from the segments. The queries are const
 * yet may rebuild these mutable members, and they index m_segments through m_arc, so the two must
 * be refilled together.
 */
#include "Platform/Spline/Spline.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
// Table index and segment are tied by this number: three segments give 3 * 8 + 1 = 25 entries in
// m_arc, and segment 2 starts at entry 16.
constexpr int TableSteps = 8;              // length-table steps per segment
constexpr double SamePointDistance = 1e-6; // closer consecutive points count as one
constexpr double RelativeTolerance = 1e-8;
// A call at depth 8 covers 1/256 of the original interval and returns the sum of its halves
// without meeting the tolerance.
constexpr int MaxDepth = 8; // bounds the work near a point where the curve nearly stops

// Five-point Gauss-Legendre on [a, b]: exact for polynomials up to degree 9.
template <class F> double Gauss5(const F& f, double a, double b)
{
    // Nodes and weights are for [-1, 1], where the weights sum to 2. For f = 1 on [0, 0.125] the
    // sum is 2 and half is 0.0625, giving 0.125.
    static constexpr double x[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                    0.9061798459386640};
    static constexpr double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                    0.2369268850561891, 0.2369268850561891};
    const double mid = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i)
        sum += w[i] * f(mid + half * x[i]);
    return sum * half;
}

// `whole` is the estimate the caller already has for [a, b]. If the two halves disagree with it by
// more than the tolerance, each half is refined with its own estimate passed down, so nothing is
// integrated twice. The tolerance is halved as well, which keeps the accepted differences together
// within the original one.
template <class F> double Adaptive(const F& f, double a, double b, double whole, double tolerance, int depth)
{
    const double mid = 0.5 * (a + b);
    const double left = Gauss5(f, a, mid);
    const double right = Gauss5(f, mid, b);
    if (depth >= MaxDepth || std::abs(left + right - whole) <= tolerance)
        return left + right;
    return Adaptive(f, a, mid, left, 0.5 * tolerance, depth + 1) +
           Adaptive(f, mid, b, right, 0.5 * tolerance, depth + 1);
}

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

// The length of the cubic's derivative c1 + 2u·c2 + 3u²·c3. It is distance per unit of u, not per
// unit of percent.
double Spline::Segment::Speed(double u) const
{
    return glm::length(c1 + u * (2.0 * c2 + u * (3.0 * c3)));
}

double Spline::Segment::Length(double u0, double u1) const
{
    const auto speed = [this](double u) { return Speed(u); };
    const double whole = Gauss5(speed, u0, u1);
    // The tolerance scales with the stretch measured, so a length of 2 allows 2e-8. The floor
    // keeps it above zero when the estimate is 0.
    return Adaptive(speed, u0, u1, whole, RelativeTolerance * std::max(whole, 1e-12), 0);
}

void Spline::SetPoints(const std::vector<SplinePoint>& points)
{
    m_points = points;
    m_built = false;
}

void Spline::Rebuild()
{
    Build();
}

void Spline::EnsureBuilt() const
{
    if (!m_built)
        Build();
}

void Spline::SetType(SplineType type)
{
    if (type == m_type)
        return;
    m_type = type;
    m_built = false;
}

void Spline::Build() const
{
    m_built = true;
    m_distinct.clear();
    m_segments.clear();
    m_arc.clear();

    bool dropped = false;
    for (const SplinePoint& point : m_points)
    {
        if (!IsFinite(point.position))
        {
            dropped = true;
            continue;
        }
        // The distance is taken from the last point kept, not the last one read. With x at 0, 6e-7
        // and 1.2e-6 the second is dropped and the third kept.
        const glm::dvec3 p(point.position);
        // A zero-length step would make a zero knot interval and divide by it.
        if (m_distinct.empty() || glm::length(p - m_distinct.back()) > SamePointDistance)
            m_distinct.push_back(p);
    }
    if (dropped)
        Log::Warning("Spline: ignored control points with non-finite coordinates");

    // With n of 0 or 1 no segment is made, and the queries answer from m_distinct alone.
    const size_t n = m_distinct.size();
    if (n == 2 || (n > 2 && m_type == SplineType::Linear))
    {
        // With c1 as the whole chord and no higher terms, the speed is constant along the segment.
        for (size_t i = 0; i + 1 < n; ++i)
            m_segments.push_back(
                {m_distinct[i], m_distinct[i + 1] - m_distinct[i], glm::dvec3(0.0), glm::dvec3(0.0)});
    }
    else if (n >= 3)
    {
        // Mirroring makes the phantom chord as long as the real one beside it, so its knot
        // interval is also above zero. Points at 0 and 2 give a phantom at -2.
        const glm::dvec3 before = 2.0 * m_distinct[0] - m_distinct[1];
        const glm::dvec3 after = 2.0 * m_distinct[n - 1] - m_distinct[n - 2];
        for (size_t i = 0; i + 1 < n; ++i)
        {
            const glm::dvec3& q0 = i == 0 ? before : m_distinct[i - 1];
            const glm::dvec3& q1 = m_distinct[i];
            const glm::dvec3& q2 = m_distinct[i + 1];
            const glm::dvec3& q3 = i + 2 < n ? m_distinct[i + 2] : after;
            // Centripetal knot intervals: square roots of the chord lengths, all > 0 here.
            const double d01 = std::sqrt(glm::length(q1 - q0));
            const double d12 = std::sqrt(glm::length(q2 - q1));
            const double d23 = std::sqrt(glm::length(q3 - q2));
            // Tangents at q1 and q2 in the segment's own parameter (scaled by its interval d12).
            const glm::dvec3 m1 = d12 * ((q1 - q0) / d01 - (q2 - q0) / (d01 + d12) + (q2 - q1) / d12);
            // The next segment scales the same derivative by its own interval, so directions agree
            // at the shared point while the magnitudes may differ.
            const glm::dvec3 m2 = d12 * ((q2 - q1) / d12 - (q3 - q1) / (d12 + d23) + (q3 - q2) / d23);
            // Hermite form: these coefficients make the cubic reach q2 with tangent m2 at u = 1,
            // having left q1 with tangent m1.
            m_segments.push_back({q1, m1, 3.0 * (q2 - q1) - 2.0 * m1 - m2, 2.0 * (q1 - q2) + m1 + m2});
        }
    }

    m_arc.reserve(m_segments.size() * TableSteps + 1);
    // The leading zero means m_arc.back() is valid even without segments, which CalculateLength
    // relies on.
    m_arc.push_back(0.0);
    for (const Segment& segment : m_segments)
        for (int k = 0; k < TableSteps; ++k)
            m_arc.push_back(m_arc.back() + segment.Length(static_cast<double>(k) / TableSteps,
                                                          static_cast<double>(k + 1) / TableSteps));
}

Vector3 Spline::EvaluatePosition(double percent) const
{
    EnsureBuilt();
    if (m_distinct.empty())
        return Vector3(0.f);
    // The ends are returned as given, not as evaluated, so they are exact.
    if (!(percent > 0.0) || m_segments.empty())
        return Vector3(m_distinct.front());
    if (percent >= 1.0)
        return Vector3(m_distinct.back());

    const double target = percent * m_arc.back();
    const size_t steps = m_arc.size() - 1;
    // Finds the table step holding the target. With entries 0, 1, 3 and target 1.5, upper_bound
    // gives index 2, so j becomes 1, the step from 1 to 3. The limits on the next line keep j + 1
    // inside the table when rounding puts the target at the total.
    size_t j = static_cast<size_t>(std::upper_bound(m_arc.begin(), m_arc.end(), target) - m_arc.begin());
    j = std::min(std::max<size_t>(j, 1), steps) - 1;

    // For j = 19 this is segment 2, with u0 = 3/8.
    const Segment& segment = m_segments[j / TableSteps];
    const double u0 = static_cast<double>(j % TableSteps) / TableSteps;
    const double u1 = u0 + 1.0 / TableSteps;
    const double rest = target - m_arc[j];
    const double stepLength = m_arc[j + 1] - m_arc[j];
    double u = stepLength > 0.0 ? u0 + (u1 - u0) * std::clamp(rest / stepLength, 0.0, 1.0) : u0;
    // Newton on length(u0, u) = rest, from a guess already within the table step.
    for (int i = 0; i < 4; ++i)
    {
        // The derivative of length by u is the speed, so error / speed is the Newton correction.
        // The clamp below keeps u inside the step for which `rest` was computed.
        const double error = Gauss5([&segment](double x) { return segment.Speed(x); }, u0, u) - rest;
        const double speed = segment.Speed(u);
        if (std::abs(error) <= RelativeTolerance * stepLength || speed <= 1e-12)
            break;
        u = std::clamp(u - error / speed, u0, u1);
    }
    return Vector3(segment.At(u));
}

float Spline::CalculateLength(double from, double to) const
{
    EnsureBuilt();
    // NaN fails the comparison and becomes 0. For a length of 40, the percents 0.75 and 0.25 give
    // 20 in either order.
    const auto clamp01 = [](double p) { return p > 0.0 ? std::min(p, 1.0) : 0.0; };
    // Percent is arc length, so the length between two percents is their difference in length.
    return static_cast<float>(std::abs(clamp01(to) - clamp01(from)) * m_arc.back());
}
} // namespace Platform
