/*
 * Checks Spline, a curve through given points that is read by percent of its arc length, and the
 * SplineComponent that carries one. Helpers build splines, sample them densely and measure them
 * independently, so that results are compared with plain geometry and not with the class's own
 * tables. The tests cover end points, the shape between points, uniform speed, repeated or bad
 * points, and changes to the points. The last one switches a component from the curved type to
 * straight lines.
 */
#include "Platform/Spline/Spline.h"
#include "Platform/Spline/SplineComponent.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Platform::Spline;
using Platform::SplinePoint;
using Platform::Vector3;

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Wraps bare positions, so the tests can list coordinates without building spline points
// themselves.
std::vector<SplinePoint> Points(const std::vector<Vector3>& positions)
{
    std::vector<SplinePoint> points;
    for (const Vector3& p : positions)
        points.push_back(Spline::MakePoint(p));
    return points;
}

Spline Make(const std::vector<Vector3>& positions)
{
    Spline spline;
    spline.SetPoints(Points(positions));
    // Rebuilt up front, so that the tests that only read never start from a spline with pending
    // changes. A later test leaves this call out on purpose.
    spline.Rebuild();
    return spline;
}

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Points on a quarter circle of radius r in the XZ plane, from +X to +Z.
std::vector<Vector3> QuarterCircle(int count, float r)
{
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        // Dividing by count - 1 puts the first point at angle 0 and the last at a quarter turn, so
        // count must be at least 2.
        const double a = 0.5 * Pi * i / (count - 1);
        points.emplace_back(r * std::cos(a), 0.f, r * std::sin(a));
    }
    return points;
}

// Uneven spacing and sharp bends, where a parameter-uniform reading would be far from uniform.
const std::vector<Vector3> Wiggle = {{0, 0, 0},  {0.3f, 0, 0.2f},  {4, 1, 2}, {4.5f, 1, 6},
                                     {-2, 3, 7}, {-2.2f, 3, 7.5f}, {5, 0, 15}};

// Gives steps + 1 positions, both ends included, so steps must be above zero.
std::vector<Vector3> Sample(const Spline& spline, int steps)
{
    std::vector<Vector3> samples;
    for (int i = 0; i <= steps; ++i)
        samples.push_back(spline.EvaluatePosition(static_cast<double>(i) / steps));
    return samples;
}

// With no samples the result is the largest float, which fails any upper bound. fmin passes over
// NaN distances, so a NaN sample cannot hide the real nearest one.
float Nearest(const std::vector<Vector3>& samples, const Vector3& point)
{
    float nearest = std::numeric_limits<float>::max();
    for (const Vector3& s : samples)
        nearest = std::fmin(nearest, glm::length(s - point));
    return nearest;
}

// Arc length measured independently: sum of chords of a very fine sampling.
double ChordLength(const Spline& spline, int steps)
{
    // Summed in double, since thousands of tiny chords added in float would lose digits. Chords
    // cut corners, so the sum comes out slightly below the true length.
    double sum = 0.0;
    Vector3 prev = spline.EvaluatePosition(0.0);
    for (int i = 1; i <= steps; ++i)
    {
        const Vector3 p = spline.EvaluatePosition(static_cast<double>(i) / steps);
        sum += glm::length(glm::dvec3(p) - glm::dvec3(prev));
        prev = p;
    }
    return sum;
}
} // namespace

TEST(SplineTest, NoPointsGivesTheOriginAndZeroLength)
{
    // Neither SetPoints nor Rebuild has been called, so the queries must cope with a spline that
    // was never set up.
    const Spline unset;
    EXPECT_EQ(unset.EvaluatePosition(0.5), Vector3(0.f));
    EXPECT_EQ(unset.CalculateLength(), 0.f);

    Spline cleared = Make({{1, 2, 3}, {4, 5, 6}});
    // Removing the points after a build must also drop the built curve, or the old positions would
    // still be read.
    cleared.SetPoints({});
    EXPECT_EQ(cleared.EvaluatePosition(0.7), Vector3(0.f));
    EXPECT_EQ(cleared.CalculateLength(), 0.f);
    EXPECT_EQ(cleared.PointCount(), 0);
}

TEST(SplineTest, OneDistinctPointIsAConstant)
{
    // The second input is five copies of the same point. They act as one for the curve, but
    // PointCount still reports five.
    for (const auto& positions : {std::vector<Vector3>{{1, 2, 3}}, std::vector<Vector3>(5, Vector3(1, 2, 3))})
    {
        const Spline spline = Make(positions);
        for (double p : {0.0, 0.5, 1.0})
            EXPECT_EQ(spline.EvaluatePosition(p), Vector3(1, 2, 3));
        EXPECT_EQ(spline.CalculateLength(), 0.f);
        EXPECT_EQ(spline.PointCount(), static_cast<int>(positions.size()));
    }
}

TEST(SplineTest, TwoPointsMakeAStraightLineReadAtUniformSpeed)
{
    // The difference is (3, 4, 12), and 9 + 16 + 144 = 169, so the length is 13.
    const Vector3 a(1, -2, 3), b(4, 2, 15); // 13 apart
    // Repeated points collapse: both inputs are the same line.
    for (const auto& positions : {std::vector<Vector3>{a, b}, std::vector<Vector3>{a, a, a, b, b}})
    {
        const Spline spline = Make(positions);
        EXPECT_FLOAT_EQ(spline.CalculateLength(), 13.f);
        for (double p : {0.0, 0.1, 0.25, 0.5, 0.9, 1.0})
        {
            const Vector3 expected = a + (b - a) * static_cast<float>(p);
            const Vector3 got = spline.EvaluatePosition(p);
            EXPECT_NEAR(glm::length(got - expected), 0.f, 1e-5f) << p;
        }
    }
}

TEST(SplineTest, StartsAndEndsExactlyOnItsEndPointsAndClampsPercent)
{
    const std::vector<Vector3> arc = {{0.13f, 1.07f, -0.91f}, {0.4f, 3.3f, 6.1f}, {-2.37f, 0.61f, 12.77f}};
    for (const auto& positions : {arc, Wiggle, QuarterCircle(20, 7.3f)})
    {
        const Spline spline = Make(positions);
        // Compared exactly, with no tolerance, so the ends must be free of interpolation rounding.
        EXPECT_EQ(spline.EvaluatePosition(0.0), positions.front());
        EXPECT_EQ(spline.EvaluatePosition(1.0), positions.back());
        EXPECT_EQ(spline.EvaluatePosition(-0.5), positions.front());
        EXPECT_EQ(spline.EvaluatePosition(1.5), positions.back());
        // NaN passes through ordinary comparisons unnoticed. Here it has to read as the start of
        // the curve.
        EXPECT_EQ(spline.EvaluatePosition(std::numeric_limits<double>::quiet_NaN()), positions.front());
        // Just inside the ends the curve is continuous with them.
        EXPECT_LT(glm::length(spline.EvaluatePosition(1e-7) - positions.front()), 1e-4f);
        EXPECT_LT(glm::length(spline.EvaluatePosition(1.0 - 1e-7) - positions.back()), 1e-4f);
    }
}

TEST(SplineTest, PassesThroughEveryControlPoint)
{
    const Spline spline = Make(Wiggle);
    // The straight distances between the points of Wiggle add up to about 27, so 40000 steps lie
    // roughly 0.0007 apart.
    const std::vector<Vector3> dense = Sample(spline, 40000); // spacing well under the tolerance below
    for (const Vector3& point : Wiggle)
        EXPECT_LT(Nearest(dense, point), 2e-3f) << point.x << " " << point.y << " " << point.z;
}

TEST(SplineTest, FollowsTheCentripetalCurveOfBarryAndGoldman)
{
    // The same curve by a different construction: the Barry-Goldman pyramid of linear
    // interpolations over knots spaced by the square root of the chord lengths.
    const std::vector<Vector3>& p = Wiggle;
    std::vector<glm::dvec3> q;
    // The curve needs a neighbour beyond each end, made by mirroring the second point through the
    // first. For Wiggle that is (-0.3, 0, -0.2). The other end is treated the same way below.
    q.push_back(2.0 * glm::dvec3(p[0]) - glm::dvec3(p[1]));
    for (const Vector3& v : p)
        q.emplace_back(v);
    q.push_back(2.0 * glm::dvec3(p.back()) - glm::dvec3(p[p.size() - 2]));

    const std::vector<Vector3> dense = Sample(Make(p), 40000);

    // q[seg] to q[seg + 1] is the piece under test, with one neighbour on each side. Seven points
    // plus two mirrored ones give segments 1 to 6.
    for (size_t seg = 1; seg + 2 < q.size(); ++seg)
    {
        const glm::dvec3 &p0 = q[seg - 1], &p1 = q[seg], &p2 = q[seg + 1], &p3 = q[seg + 2];
        const double t0 = 0.0;
        // The square root is what makes the curve centripetal. Neighbouring points in Wiggle all
        // differ, so no two knots coincide and the divisions below are defined.
        const double t1 = t0 + std::sqrt(glm::length(p1 - p0));
        const double t2 = t1 + std::sqrt(glm::length(p2 - p1));
        const double t3 = t2 + std::sqrt(glm::length(p3 - p2));
        for (double f : {0.2, 0.5, 0.8})
        {
            // f is a fraction of the knot interval, not of the arc length. There is no matching
            // percent to ask for, so the expected point is looked up among the dense samples.
            const double t = t1 + f * (t2 - t1);
            // The weights add up to 1, giving a at ta and b at tb. Outside that range the line is
            // extended, which a1 and a3 rely on because t lies between t1 and t2.
            const auto mix = [t](const glm::dvec3& a, const glm::dvec3& b, double ta, double tb)
            { return (tb - t) / (tb - ta) * a + (t - ta) / (tb - ta) * b; };
            // Four points give three, then two, then one, each level blending over a wider range
            // of knots until the last returns to t1 and t2.
            const glm::dvec3 a1 = mix(p0, p1, t0, t1), a2 = mix(p1, p2, t1, t2), a3 = mix(p2, p3, t2, t3);
            const glm::dvec3 b1 = mix(a1, a2, t0, t2), b2 = mix(a2, a3, t1, t3);
            const Vector3 expected(mix(b1, b2, t1, t2));

            EXPECT_LT(Nearest(dense, expected), 2e-3f) << "segment " << seg << " at " << f;
        }
    }
}

TEST(SplineTest, QuarterCircleHasTheCircleLengthAndUniformAngle)
{
    const float r = 10.f;
    const Spline spline = Make(QuarterCircle(24, r));
    // A quarter of the circumference: for radius 10 about 15.708, with a tolerance of about 0.016.
    const double exact = 0.5 * Pi * r;
    EXPECT_NEAR(spline.CalculateLength(), exact, exact * 1e-3);
    // The middle half of the arc, about 7.854, checks a range that touches neither end.
    EXPECT_NEAR(spline.CalculateLength(0.25, 0.75), exact * 0.5, exact * 1e-3);
    for (int i = 0; i <= 20; ++i)
    {
        const double p = i / 20.0;
        const Vector3 pos = spline.EvaluatePosition(p);
        EXPECT_NEAR(glm::length(pos), r, r * 1e-3) << p;
        // At uniform speed on a circle the angle grows in step with the percent: halfway along it
        // is 45 degrees.
        EXPECT_NEAR(std::atan2(pos.z, pos.x), 0.5 * Pi * p, 2e-3) << p;
        EXPECT_NEAR(pos.y, 0.f, 1e-6f);
    }
}

TEST(SplineTest, PercentIsAFractionOfArcLength)
{
    const Spline spline = Make(Wiggle);
    const double length = spline.CalculateLength();
    // The computed length agrees with a fine chord sum, measured independently of the table.
    EXPECT_NEAR(ChordLength(spline, 20000), length, length * 1e-4);

    // Equal steps of percent cover equal lengths of curve.
    const int steps = 400;
    // Each chord is compared with length / 400. Wiggle's points are unevenly spaced, so reading by
    // curve parameter would give steps of very different sizes and miss the 0.2 percent tolerance.
    Vector3 prev = spline.EvaluatePosition(0.0);
    for (int i = 1; i <= steps; ++i)
    {
        const Vector3 p = spline.EvaluatePosition(static_cast<double>(i) / steps);
        EXPECT_NEAR(glm::length(p - prev), length / steps, length / steps * 2e-3) << "step " << i;
        prev = p;
    }

    // Lengths between percents add up and do not depend on their order.
    EXPECT_NEAR(spline.CalculateLength(0.0, 0.3) + spline.CalculateLength(0.3, 1.0), length, length * 1e-6);
    // A reversed range gives the same positive length, not a negative one.
    EXPECT_FLOAT_EQ(spline.CalculateLength(0.8, 0.2), spline.CalculateLength(0.2, 0.8));
    // Both percents are clamped, so -3 to 4 covers the whole curve, as 0 to 1 does.
    EXPECT_FLOAT_EQ(spline.CalculateLength(-3.0, 4.0), static_cast<float>(length));
}

TEST(SplineTest, SymmetricArcPeaksAtItsTopHalfwayAlong)
{
    // A throw: start, top, end, mirror-symmetric about the top.
    const Vector3 start(1, 1, 0), top(1, 4, 5), end(1, 1, 10);
    const Spline spline = Make({start, top, end});
    // The two halves are mirror images and equally long, so half the length falls on the top
    // point.
    EXPECT_LT(glm::length(spline.EvaluatePosition(0.5) - top), 1e-4f);
    // 0.3 and 0.7 are equally far from the middle, so the heights match and the two z values add
    // up to 10.
    const Vector3 a = spline.EvaluatePosition(0.3), b = spline.EvaluatePosition(0.7);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, 10.f - b.z, 1e-4f);
}

TEST(SplineTest, DegenerateInputsNeverGiveNaN)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<Vector3>> inputs = {
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, // back and forth over repeats
        {{0, 0, 0}, {1e-7f, 0, 0}, {2e-7f, 0, 0}},                          // below the same-point distance
        {{0, 0, 0}, {1e-4f, 0, 0}, {0, 0, 0}, {1e-4f, 0, 0}},               // tiny zigzag
        {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {5, 0, 0}},                      // reverses on itself
    };
    for (const auto& positions : inputs)
    {
        // Repeated points give zero distances between neighbours, which would lead to divisions by
        // zero if they reached the curve formula.
        const Spline spline = Make(positions);
        EXPECT_TRUE(std::isfinite(spline.CalculateLength()));
        for (int i = 0; i <= 100; ++i)
            ASSERT_TRUE(Finite(spline.EvaluatePosition(i / 100.0))) << i;
    }

    // Capturing starts before the spline is built, so the message is caught whether setting or
    // rebuilding the points logs it.
    Platform::Log::Capture log;
    const Spline withNaN = Make({{0, 0, 0}, {nan, 1, 1}, {3, 0, 4}});
    EXPECT_TRUE(log.Contains("non-finite"));
    EXPECT_FLOAT_EQ(withNaN.CalculateLength(), 5.f); // the bad point is skipped: a straight line
    EXPECT_TRUE(Finite(withNaN.EvaluatePosition(0.5)));
    // The bad point is left out of the curve only. The stored points keep it.
    EXPECT_EQ(withNaN.PointCount(), 3); // read back as given
}

TEST(SplineTest, PointsReadBackAsSetAndQueriesFollowNewPoints)
{
    Spline spline;
    const std::vector<SplinePoint> points = Points({{0, 0, 0}, {0, 0, 0}, {0, 3, 4}});
    spline.SetPoints(points);
    // The repeated point is read back as well: collapsing happens for the curve, not in the stored
    // list.
    EXPECT_EQ(spline.GetPoints(), points);
    EXPECT_EQ(Spline::MakePoint({1, 2, 3}).position, Vector3(1, 2, 3));

    // No explicit rebuild needed for correct answers after a change.
    EXPECT_FLOAT_EQ(spline.CalculateLength(), 5.f);
    // The length was just computed for the old points, so a kept result would still say 5 here.
    spline.SetPoints(Points({{0, 0, 0}, {0, 0, 12}}));
    EXPECT_FLOAT_EQ(spline.CalculateLength(), 12.f);
    EXPECT_EQ(spline.EvaluatePosition(1.0), Vector3(0, 0, 12));
}

TEST(SplineTest, LinearTypeRunsStraightBetweenPointsAndTheComponentCarriesIt)
{
    Platform::World world(std::make_unique<Platform::VirtualClock>(0.1));
    // The component is not given a type yet, so the first reading below shows its default curve.
    Platform::SplineComponent& component =
        Platform::GameObject::Create().AddComponent<Platform::SplineComponent>();
    component.SetPoints(
        {SplinePoint(Vector3(0, 0, 0)), SplinePoint(Vector3(3, 0, 0)), SplinePoint(Vector3(3, 4, 0))});
    // A quarter of the way lies on the first leg, which has y = 0 throughout. A nonzero y
    // therefore proves that the path is curved there.
    const Vector3 curved = component.EvaluatePosition(0.25);
    EXPECT_GT(std::abs(curved.y), 1e-3f); // Catmull-Rom bends before the corner
    component.SetType(Platform::SplineType::Linear);
    // Applies the new type at once, before the readings that follow.
    component.RebuildImmediate();
    // The legs are 3 and 4 long, so the straight path measures 7.
    EXPECT_NEAR(component.CalculateLength(), 7.f, 1e-4f);
    const Vector3 straight = component.EvaluatePosition(0.25);
    // 0.25 of 7 is 1.75, still on the first leg of length 3.
    EXPECT_NEAR(straight.x, 1.75f, 1e-4f);
    EXPECT_NEAR(straight.y, 0.f, 1e-5f);
    // The corner lies 3 along a path of 7, and a linear path has to pass exactly through it.
    const Vector3 corner = component.EvaluatePosition(3.0 / 7.0);
    EXPECT_NEAR(glm::length(corner - Vector3(3, 0, 0)), 0.f, 1e-4f);
    EXPECT_EQ(component.GetPoints().size(), 3u);
}
