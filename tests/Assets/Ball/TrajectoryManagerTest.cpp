/*
 * Checks the two ways a throw's path is made: a full arc through a given top, sampled by distance,
 * and a quick arc that works out its own top and is sampled by a point count. The manager works on
 * the spline component beside it on the same object. The tests use that same spline to measure the
 * arc just built, so the length has to be read after the call that shapes it.
 */
#include "Assets/scripts/Ball/TrajectoryManager.h"
#include "Assets/GameTestWorld.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Spline/SplineComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Platform::Vector3;

namespace
{
class TrajectoryManagerTest : public ::testing::Test, public GameTestWorld
{
protected:
    TrajectoryManagerTest()
    {
        Platform::GameObject& go = Platform::GameObject::Create("TrajectoryManager");
        spline = &go.AddComponent<Platform::SplineComponent>();
        manager = &go.AddComponent<TrajectoryManager>();
    }

    Platform::SplineComponent* spline = nullptr;
    TrajectoryManager* manager = nullptr;
};

const Vector3 Hand(0.4f, 1.3f, 0.f);
// Top lies halfway between Hand and Aim in x and z and above both in y, so the arc rises and falls
// between them.
const Vector3 Top(0.2f, 4.f, 6.f);
const Vector3 Aim(0.f, 2.f, 12.f);
} // namespace

TEST_F(TrajectoryManagerTest, IsTheSceneInstance)
{
    EXPECT_EQ(TrajectoryManager::Instance(), manager);
    EXPECT_EQ(manager->m_Spline.Get(), spline);
}

TEST_F(TrajectoryManagerTest, SamplesTheArcAboutTheSpacingApartFromTheHandTowardsTheAim)
{
    for (float spacing : {0.25f, 0.5f, 1.3f})
    {
        SCOPED_TRACE(spacing);
        const Trajectory t = manager->NewTrajectory(Hand, Aim, Top, spacing, 20, false);
        const float length = spline->CalculateLength(0.0, 1.0);
        // Any curve between two points is longer than the straight line, here about 12.03. A
        // length at or below that would mean the spline had not been bent through the top.
        ASSERT_GT(length, glm::distance(Hand, Aim));
        EXPECT_EQ(t.InitialPosition(), Hand);
        EXPECT_EQ(t.HighestPathPoint(), Top);
        EXPECT_FLOAT_EQ(t.PointSpacing(), spacing);
        EXPECT_EQ(t.Path(), t.DetailedPath());
        const std::vector<Vector3>& path = t.Path();
        // One point at the start plus one for each whole spacing that fits: an arc 14.2 long at
        // 0.5 would give 28 steps and 29 points. The leftover 0.2 gets no point, so the path may
        // end short of the aim.
        EXPECT_EQ(path.size(), static_cast<size_t>(std::floor(length / spacing)) + 1);
        EXPECT_LT(glm::distance(path.front(), Hand), 1e-4f);
        // Chords of the arc, each a little shorter than the spacing along it.
        for (size_t i = 1; i < path.size(); ++i)
        {
            // The straight gap between neighbours cannot exceed the arc between them. The lower
            // limit of 0.9 catches samples bunched together, as even steps of the curve parameter
            // could produce.
            const float chord = glm::distance(path[i - 1], path[i]);
            EXPECT_LE(chord, spacing + 1e-3f);
            EXPECT_GT(chord, 0.9f * spacing);
        }
        EXPECT_LE(glm::distance(path.back(), Aim), spacing + 1e-3f)
            << "short of the aim by less than a spacing";
    }
}

TEST_F(TrajectoryManagerTest, ASpacingThatGivesNoUsableStepSamplesTheStartAlone)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Longer than the arc, zero (an endless loop otherwise), negative, not a number, endless.
    for (float spacing : {1000.f, 0.f, -0.5f, nan, inf})
    {
        SCOPED_TRACE(spacing);
        const Trajectory t = manager->NewTrajectory(Hand, Aim, Top, spacing, 20, false);
        ASSERT_EQ(t.Path().size(), 1u);
        EXPECT_LT(glm::distance(t.Path().front(), Hand), 1e-4f);
        EXPECT_EQ(t.DetailedPath(), t.Path());
    }
}

TEST_F(TrajectoryManagerTest, TheQuickArcRisesTwoAboveTheAimMidwayAndIsSampledByPrecision)
{
    const Vector3 end(2.f, 1.f, 10.f);
    // Without a precision this overload returns the three control points, not samples. The middle
    // one is halfway in x and z, (0.4 + 2) / 2 = 1.2 and 10 / 2 = 5, and its height is the end's 1
    // plus 2, whatever the height of the hand.
    const std::vector<Vector3> controls = manager->NewTrajectory(Hand, end);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0], Hand);
    EXPECT_EQ(controls[1], Vector3(1.2f, 3.f, 5.f));
    EXPECT_EQ(controls[2], end);

    struct Case
    {
        int precision;
        size_t count;
    };
    // Precision counts the steps, so n gives n + 1 points with both ends included. Zero and
    // negative values leave the start alone instead of an empty list.
    for (const Case& c : {Case{4, 5}, Case{10, 11}, Case{1, 2}, Case{0, 1}, Case{-3, 1}})
    {
        SCOPED_TRACE(c.precision);
        const std::vector<Vector3> points = manager->NewTrajectory(Hand, end, c.precision);
        ASSERT_EQ(points.size(), c.count);
        EXPECT_LT(glm::distance(points.front(), Hand), 1e-4f);
        // A single point is the start, so the end can only be compared when at least one step was
        // made.
        if (c.count > 1)
        {
            EXPECT_LT(glm::distance(points.back(), end), 1e-4f);
        }
    }
}
