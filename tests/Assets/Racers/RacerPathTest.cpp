/*
 * Drives a Racer along waypoints given as x positions keyed by z. The first tests read the curves
 * built from those keys directly: sideways position, turn angle and speed factor. The later ones
 * step the physics and measure how far the racer gets while it runs, rides a belt, is boosted,
 * stopped or pushed back. A path has to be started with InitAnimationCurve and given its keys in
 * rising z before the distances mean anything.
 */
#include "RacerFixture.h"

#include "Platform/Core/Math.h"

#include <algorithm>
#include <cmath>

using Platform::Vector3;

// The sideways move is a smooth step between two keys, so x at a quarter of the way is 2 * (3 *
// 0.0625 - 2 * 0.015625) = 0.3125, not the 0.5 of a straight line.
TEST_F(RacerFixture, WaypointsMakeAnSShapedMoveWithTurnAndCosineSlowDown)
{
    Racer& racer = Spawn();
    racer.InitAnimationCurve();
    racer.AddXPosKeyframe(0.f, 0.f);
    racer.AddXPosKeyframe(10.f, 2.f);
    // The turn peaks halfway, with a tangent of twice the shift over the length: 4 / 10 = 0.4,
    // about 21.8 degrees, which slows the racer to about 0.928 of its speed.
    const float theta = std::atan(2.f * 2.f / 10.f);
    struct Case
    {
        float z, x, yaw, factor;
        // When false, the row's yaw and factor are fillers and only x is compared.
        bool checkTurn;
    };
    const Case cases[] = {
        {-5.f, 0.f, 0.f, 1.f, true},                                      // before the first key
        {5.f, 1.f, theta * 57.29578f, std::cos(theta), true},             // the middle of the move
        {10.f, 2.f, 0.f, 1.f, true},                                      // the waypoint
        {30.f, 2.f, 0.f, 1.f, true},                                      // beyond the last one
        {2.5f, 2.f * (3.f * 0.0625f - 2.f * 0.015625f), 0.f, 0.f, false}, // smooth step at a quarter
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(racer.xPosCurve.Evaluate(c.z), c.x, 1e-4f) << c.z;
        if (!c.checkTurn)
            continue;
        EXPECT_NEAR(racer.yAngleCurve.Evaluate(c.z), c.yaw, 1e-3f) << c.z;
        EXPECT_NEAR(racer.speedFactorCurve.Evaluate(c.z), c.factor, 1e-5f) << c.z;
    }
}

// Two accepted waypoints leave two x keys and three keys in each of the other curves, so a skipped
// waypoint must add nothing to any of them.
TEST_F(RacerFixture, AWaypointAtOrBehindTheLastOneIsSkipped)
{
    Racer& racer = Spawn();
    racer.InitAnimationCurve();
    racer.AddXPosKeyframe(0.f, 0.f);
    racer.AddXPosKeyframe(10.f, 2.f);
    racer.AddXPosKeyframe(10.f, 5.f); // a floor box of no length
    racer.AddXPosKeyframe(8.f, 1.f);
    EXPECT_EQ(racer.xPosCurve.Length(), 2);
    EXPECT_EQ(racer.yAngleCurve.Length(), 3);
    EXPECT_EQ(racer.speedFactorCurve.Length(), 3);
    // A stretch of no length would put zero under the slope, so the sweep looks for infinities and
    // NaN before, between and after the keys.
    for (float z = -1.f; z < 12.f; z += 0.5f)
    {
        EXPECT_TRUE(std::isfinite(racer.yAngleCurve.Evaluate(z)));
        EXPECT_TRUE(std::isfinite(racer.speedFactorCurve.Evaluate(z)));
    }
    EXPECT_NEAR(racer.xPosCurve.Evaluate(10.f), 2.f, 1e-6f);
}

TEST_F(RacerFixture, RunsAlongItsPathEveryPhysicsStep)
{
    Racer& racer = Spawn();
    Frame();
    // No waypoints: the factor is 0 and the runner stays at x 0.
    racer.SetRun(true, false);
    // Starting off the path at x 1 shows that the step writes x from the curve, while z stays at 3
    // because the speed is multiplied by 0.
    racer.GetTransform().SetPosition(Vector3(1.f, 0.f, 3.f));
    Frames(10);
    EXPECT_NEAR(racer.GetTransform().Position().z, 3.f, 1e-5f);
    EXPECT_NEAR(racer.GetTransform().Position().x, 0.f, 1e-5f);

    racer.InitAnimationCurve();
    // The first key lies behind the start, so z 0 to 15 is a straight stretch at full speed and
    // the bend only begins after it.
    racer.AddXPosKeyframe(-2.f, 0.f);
    racer.AddXPosKeyframe(15.f, 0.f);
    racer.AddXPosKeyframe(25.f, 2.f);
    racer.GetTransform().SetPosition(Vector3(0.f, 0.f, 0.f));
    Frames(50); // one second at 6 per second on a straight stretch
    EXPECT_NEAR(racer.GetTransform().Position().z, 6.f, 1e-3f);
    EXPECT_NEAR(racer.CurrentSpeed(), 6.f, 1e-6f);
    // Through the sideways move it ends on the next waypoint's x, facing forward again.
    Frames(200);
    // Four more seconds at 6 per second would reach z 30, which leaves 5 units of room for the
    // slow-down in the bend.
    const Vector3 p = racer.GetTransform().Position();
    EXPECT_GT(p.z, 25.f);
    EXPECT_NEAR(p.x, 2.f, 1e-4f);
    EXPECT_NEAR(Platform::Math::EulerAngles(racer.GetTransform().Rotation()).y, 0.f, 1e-3f);
}

TEST_F(RacerFixture, SpeedPerStateWithConveyorAndBoost)
{
    struct Case
    {
        const char* what;
        void (*setup)(Racer&);
        float tapis;
        // Speed times half a second, with the belt added to the racer's own speed: (6 - 2) * 0.5 =
        // 2 when running, 3 * 0.5 = 1.5 when only the belt moves it. Frozen, not even the belt
        // counts.
        float expectedDistance; // over 0.5 s
    };
    const Case cases[] = {
        {"running", [](Racer&) {}, 0.f, 3.f},
        {"running on a belt", [](Racer&) {}, -2.f, 2.f},
        // The boost applies on each step that finds the timer above 0: 11 steps of 0.02 s here.
        {"boosted", [](Racer& r) { r.m_boostTimer = 0.21f; }, 0.f, 3.f + 5.f * 11.f * 0.02f},
        {"stopped on a belt", [](Racer& r) { r.SetRun(false, false); }, 3.f, 1.5f},
        {"dizzy on a belt", [](Racer& r) { r.m_isDizzy = true; }, 3.f, 1.5f},
        {"pushed back flag on a belt", [](Racer& r) { r.m_pushedBack = true; }, -2.f, -1.f},
        {"frozen on a belt", [](Racer& r) { r.SetIsFreeze(true); }, 3.f, 0.f},
    };
    for (const Case& c : cases)
    {
        Racer& racer = Spawn();
        Frame();
        racer.InitAnimationCurve();
        // Both keys at x 0 keep the path straight, so no turn slows the racer and the distance
        // depends on the state alone.
        racer.AddXPosKeyframe(-100.f, 0.f);
        racer.AddXPosKeyframe(100.f, 0.f);
        racer.SetRun(true, false);
        racer.SpeedFromTapis = c.tapis;
        // Runs after SetRun(true, false) so that a case can override the running state.
        c.setup(racer);
        const float z0 = racer.GetTransform().Position().z;
        Frames(25);
        EXPECT_NEAR(racer.GetTransform().Position().z - z0, c.expectedDistance, 1e-3f) << c.what;
        world->DestroyImmediate(&racer.GetGameObject());
    }
}

TEST_F(RacerFixture, PushBackSlidesBackToJustBehindTheGivenZ)
{
    Racer& racer = Spawn(Vector3(0.f, 0.f, 20.f));
    racer.InitAnimationCurve();
    racer.AddXPosKeyframe(-100.f, 0.f);
    racer.AddXPosKeyframe(100.f, 0.f);
    Frame();
    racer.SetRun(true, false);
    racer.PushBack(13.f);
    // The flag and the ban on running hold at once, before any frame has passed.
    EXPECT_TRUE(racer.PushedBack());
    EXPECT_FALSE(racer.CanRun());
    Frames(2);
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), "Impact");
    EXPECT_EQ(Shown(racer, Racer::ArmsLayer), "Empty");
    // The racer runs forward again within these frames, so its final z would hide where the slide
    // ended; the lowest z keeps it.
    float lowest = racer.GetTransform().Position().z;
    for (int i = 0; i < 40; ++i)
    {
        Frame();
        lowest = std::min(lowest, racer.GetTransform().Position().z);
    }
    EXPECT_FALSE(racer.PushedBack());
    // It stops as soon as it is within half a unit, then runs on.
    EXPECT_GT(lowest, 13.f);
    EXPECT_LE(lowest, 13.5f);
    EXPECT_GT(racer.GetTransform().Position().z, lowest);
}
