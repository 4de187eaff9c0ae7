// The aim pass: the predicted arc, its cut at the first sweep hit with the ghost ball there,
// the target lock, the sensitivity over a target and the compensation onto the locked target.
#include "Assets/Racers/AimFixture.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Input/InputDeltaSensitivity.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

#include <algorithm>
#include <cmath>

using Platform::Vector2;
using Platform::Vector3;

namespace
{
// Straight ahead and a little up: the arc climbs over the first dots.
const Vector2 Ahead{0.f, 0.5f};

// The tolerance applies to each axis separately, so a failure shows which component is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
} // namespace

using PlayerControllerAim = AimFixture;

// GetTrajectory reads the velocity from m_ballVelocity and starts at the hand, so setting that
// field is enough to fix the whole arc.
TEST_F(PlayerControllerAim, TheArcIsBallisticWithTheDotsTimeSpacing)
{
    controller->m_ballVelocity = Vector3(1.f, 8.f, 20.f);
    const Vector3 hand = controller->InitialBallPosition()->Position();
    const float n = controller->NbrDots();
    const Trajectory arc = controller->GetTrajectory(static_cast<int>(n));
    ASSERT_EQ(arc.Path().size(), static_cast<size_t>(n));
    // A freshly computed arc has the same points in both lists.
    EXPECT_EQ(arc.Path(), arc.DetailedPath());
    ExpectNear(arc.InitialPosition(), hand);
    struct Case
    {
        size_t i;
    };
    // Index 19 needs at least 20 dots; with fewer, the lookup would read past the end of the path.
    for (const Case c : {Case{0}, Case{1}, Case{7}, Case{19}})
    {
        const float i = static_cast<float>(c.i);
        // Dot i is i / n of the way through an extra 0.7 on top of steps of 0.05. With n = 20, dot
        // 7 has t = 0.35 + 0.245 = 0.595, which puts it about 3.02 above the hand and 11.9 ahead
        // of it.
        const float t = 0.05f * i + 0.7f * i / n;
        ExpectNear(arc.Path()[c.i], hand + Vector3(1.f, 8.f, 20.f) * t + Vector3(0.f, -4.905f * t * t, 0.f));
    }
    // This is the time of the last dot, index n - 1, not the gap between two dots. With n = 20 it
    // is 0.95 + 0.665 = 1.615.
    EXPECT_FLOAT_EQ(arc.PointSpacing(), 0.05f * (n - 1.f) + 0.7f * (n - 1.f) / n);
    // The apex of 8 up is near t = 8 / 9.81.
    float highest = -1e9f;
    // The true apex can fall between two dots, so the expected height is the largest among the
    // dots themselves.
    for (const Vector3& p : arc.Path())
        highest = std::max(highest, p.y);
    EXPECT_FLOAT_EQ(arc.HighestPathPoint().y, highest);
}

// The hand is at y = -5 and the throw is level, so every point lies below zero. The reported
// highest point is then the origin, which isn't on the arc, and a caller can't take it for a real
// dot.
TEST_F(PlayerControllerAim, AnArcBelowTheGroundReportsItsHighestPointAtTheOrigin)
{
    controller->InitialBallPosition()->GetGameObject().GetTransform().SetPosition(Vector3(0.f, -5.f, 0.f));
    controller->m_ballVelocity = Vector3(0.f, 0.f, 10.f);
    const Trajectory arc = controller->GetTrajectory(20);
    ExpectNear(arc.HighestPathPoint(), Vector3(0.f));
    // Zero dots must give an empty path and a spacing of exactly 0, although the spacing formula
    // would divide by the dot count.
    const Trajectory none = controller->GetTrajectory(0);
    EXPECT_TRUE(none.Path().empty());
    EXPECT_EQ(none.PointSpacing(), 0.f);
}

// An uncut path has one point for each dot visual, and each checked dot sits on the path point of
// the same index. The loop starts at 1, so the first dot isn't checked.
TEST_F(PlayerControllerAim, WithNothingInTheWayEveryDotShowsAndTheGhostBallHides)
{
    AimAt(Ahead);
    ASSERT_TRUE(controller->m_CurrentTrajectory.has_value());
    const std::vector<Vector3>& path = controller->m_CurrentTrajectory->Path();
    EXPECT_EQ(path.size(), controller->m_dotsVisual.size());
    EXPECT_TRUE(controller->m_dotsParent.Get()->GetGameObject().ActiveSelf());
    for (size_t j = 1; j < path.size(); ++j)
    {
        EXPECT_TRUE(Dot(j).ActiveSelf()) << j;
        ExpectNear(Dot(j).GetTransform().Position(), path[j]);
    }
    EXPECT_FALSE(Ghost().ActiveSelf());
    EXPECT_EQ(controller->m_PreviousCollision.Get(), nullptr);
}

TEST_F(PlayerControllerAim, AnArcThatHitsATargetStopsThereLocksItAndShowsTheGhostBall)
{
    // With this setting on, a lock also changes the target's own state, which is checked below.
    RemoteConfigLoader::VisualConfig.VisualAiming = true;
    const Vector3 at = ArcPoint(Ahead, 8);
    Cible& target = TargetAt(at);
    AimAt(Ahead);
    const std::vector<Vector3>& path = controller->m_CurrentTrajectory->Path();
    ASSERT_GT(path.size(), 1u);
    // The target sits on point 8, so at most points 0 to 7 can remain.
    EXPECT_LE(path.size(), 8u); // cut before the segment that met the target
    for (size_t j = path.size(); j < controller->m_dotsVisual.size(); ++j)
        EXPECT_FALSE(Dot(j).ActiveSelf()) << j;
    EXPECT_TRUE(Ghost().ActiveSelf());
    EXPECT_NEAR(Ghost().GetTransform().Position().z, at.z - 0.075f, 0.3f); // on the target's face
    // The ghost ball has no parent, so it stays at the hit point instead of moving with the
    // runner.
    EXPECT_EQ(Ghost().GetTransform().Parent(), nullptr);
    EXPECT_EQ(controller->m_lastTarget.Get(), &target);
    EXPECT_EQ(target.State(), TargetState::Targeted);
    EXPECT_EQ(controller->m_PreviousCollision.Get(), &target.GetGameObject());

    // Aiming away lets it go.
    AimAt(Vector2(0.f, 3.f));
    // Letting go has to undo the whole lock: the remembered target, its state, the last object hit
    // and the ghost ball.
    EXPECT_EQ(controller->m_lastTarget.Get(), nullptr);
    EXPECT_EQ(target.State(), TargetState::Idle);
    EXPECT_EQ(controller->m_PreviousCollision.Get(), nullptr);
    EXPECT_FALSE(Ghost().ActiveSelf());
}

// The lock itself is still recorded, which other aiming code can rely on; only the target's state
// change and the vibration are held back.
TEST_F(PlayerControllerAim, WithoutEasyOrVisualAimingTheLockLeavesTheTargetsStateAlone)
{
    Cible& target = TargetAt(ArcPoint(Ahead, 8));
    AimAt(Ahead);
    EXPECT_EQ(controller->m_lastTarget.Get(), &target);
    EXPECT_EQ(target.State(), TargetState::Idle);
    EXPECT_TRUE(haptics.empty());
}

// The target sits on point 1, so the very first sweep, from point 0 to point 1, meets it. The path
// must keep its starting point rather than become empty, and the dots' parent stays active
// although the dots after the first are hidden.
TEST_F(PlayerControllerAim, AHitOnTheFirstSegmentKeepsOnlyTheFirstPoint)
{
    const Vector3 at = ArcPoint(Ahead, 1);
    Cible& target = TargetAt(at);
    AimAt(Ahead);
    ASSERT_EQ(controller->m_CurrentTrajectory->Path().size(), 1u);
    EXPECT_TRUE(controller->m_dotsParent.Get()->GetGameObject().ActiveSelf());
    for (size_t j = 1; j < controller->m_dotsVisual.size(); ++j)
        EXPECT_FALSE(Dot(j).ActiveSelf()) << j;
    EXPECT_TRUE(Ghost().ActiveSelf());
    EXPECT_LT(Ghost().GetTransform().Position().z, at.z);
    EXPECT_EQ(controller->m_lastTarget.Get(), &target);
}

TEST_F(PlayerControllerAim, MovingFromOneTargetToAnotherUnlocksTheFirstBeforeLockingTheSecond)
{
    RemoteConfigLoader::ABTestingConfig.easyAiming = true;
    // A delta drag starts at the aim (0, StartAimY), so the first target is placed on the arc for
    // that aim and the second on the arc for 1.5 to the right.
    const Vector2 start(0.f, InputDeltaSensitivity::StartAimY), right(1.5f, InputDeltaSensitivity::StartAimY);
    auto delta = std::make_shared<InputDeltaSensitivity>(1.3f);
    manager->SetInputType(delta);
    touches.InjectDown(0, Vector2(100.f, 1000.f));
    world->Tick();
    Cible& first = TargetAt(ArcPoint(start, 6));
    controller->Aim();
    ASSERT_EQ(controller->m_lastTarget.Get(), &first);
    ASSERT_EQ(first.State(), TargetState::Targeted);

    // Slowed over the first target; one move carries the aim onto the second.
    controller->m_sensitivityFactor = 0.4f;
    // Both the factor and the sensitivity are moved away from their initial values, so the reset
    // checked at the end can be seen to happen.
    delta->SetSensitivity(Vector2(1.f));
    // At sensitivity 1, half a screen width of finger movement is one unit of aim, so 1.5 half
    // widths bring x to 1.5.
    touches.InjectMove(0, Vector2(100.f + 1.5f * Width / 2.f, 1000.f));
    world->Tick();
    ASSERT_NEAR(delta->EstimatedCurrentAim().x, 1.5f, 1e-3f);
    Cible& second = TargetAt(ArcPoint(right, 6));
    controller->Aim();

    EXPECT_EQ(first.State(), TargetState::Idle);
    EXPECT_EQ(second.State(), TargetState::Targeted);
    EXPECT_EQ(controller->m_lastTarget.Get(), &second); // an exit after the enter would have dropped it
    EXPECT_EQ(controller->m_sensitivityFactor, 1.f);
    EXPECT_EQ(delta->Sensitivity(), delta->InitialSensitivity());
    // One medium impact for each of the two locks; leaving the first target adds none.
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), HapticKind::MediumImpact), 2);
}

// The factor multiplies the initial sensitivity. Moving towards the sweet spot sets it to 1.2;
// moving away lets it climb from a floor of 0.2 back to 1, by the frame time on each call.
TEST_F(PlayerControllerAim, SensitivityOverATargetFollowsTheFingerTowardsOrAwayFromTheSweetSpot)
{
    Cible& target = TargetAt(Vector3(0.f, 2.f, 10.f));
    auto delta = std::make_shared<InputDeltaSensitivity>(1.3f);
    manager->SetInputType(delta);
    touches.InjectDown(0, Vector2(500.f, 1000.f));
    world->Tick();
    touches.InjectMove(0, Vector2(510.f, 1000.f)); // the finger moves right
    world->Tick();
    // No tick follows, so every case sees this same frame time and the same finger move to the
    // right.
    const float dt = Platform::Time::DeltaTime();
    struct Case
    {
        float hitX;   // left of the sweet spot: moving right goes towards it
        float before; // m_sensitivityFactor before
        float after;
    };
    // If the frame time were 0.02, the rows moving away would give 0.22, 0.52, 1 (1.01 capped) and
    // 0.2 (0.12 raised to the floor).
    const Case cases[] = {
        {-0.2f, 1.f, 1.2f},      // towards
        {0.2f, 1.2f, 0.2f + dt}, // away after a boost: restarts from the floor
        {0.2f, 0.5f, 0.5f + dt}, // away: grows by the frame time
        {0.2f, 0.99f, 1.f},      // and stops at 1
        {0.2f, 0.1f, 0.2f},      // never below the floor
    };
    for (const Case& c : cases)
    {
        controller->m_sensitivityFactor = c.before;
        Platform::RaycastHit hit;
        hit.point = target.PerfectPoint() + Vector3(c.hitX, 0.f, 0.f);
        controller->AdaptAimSensitivityOverTarget(target, *delta, hit);
        EXPECT_NEAR(controller->m_sensitivityFactor, c.after, 1e-5f) << c.hitX << " " << c.before;
        // The factor is applied to the initial 1.3 rather than to the last result, so 1.2 gives
        // 1.56 and repeated calls don't compound.
        EXPECT_NEAR(delta->Sensitivity().x, 1.3f * c.after, 1e-5f);
    }
    controller->ResetAimSensitivity(*delta);
    EXPECT_EQ(controller->m_sensitivityFactor, 1.f);
    EXPECT_EQ(delta->Sensitivity(), delta->InitialSensitivity());
}

TEST_F(PlayerControllerAim, CompensationBendsTheArcOntoTheLockedTarget)
{
    RemoteConfigLoader::ABTestingConfig.aimCompensation = true;
    Cible& target = TargetAt(ArcPoint(Ahead, 8));
    AimAt(Ahead); // locks
    ASSERT_EQ(controller->m_lastTarget.Get(), &target);
    // Kept from the locking pass, because the second pass must bend its arc to this same point.
    const Vector3 ghost = Ghost().GetTransform().Position();
    AimAt(Vector2(0.f, 0.8f)); // a little higher: still bent onto the target
    EXPECT_EQ(controller->m_lastTarget.Get(), &target);
    const PlayerController::TrajectoryData& d = controller->m_CurrentTrajectoryData;
    ExpectNear(d.StartPoint, controller->InitialBallPosition()->Position());
    ExpectNear(d.EndPoint, ghost);
    // The stored start velocity must equal m_ballVelocity exactly, so that the arc data and the
    // velocity field describe the same throw.
    EXPECT_EQ(d.InitVelocity, controller->m_ballVelocity);
    const std::vector<Vector3>& path = controller->m_CurrentTrajectory->Path();
    ASSERT_GT(path.size(), 2u);
    ExpectNear(path.front(), d.StartPoint);
    // The dots advance in steps and needn't land on the end point, so the last may be up to one
    // spacing away.
    EXPECT_LT(glm::distance(path.back(), d.EndPoint), d.DotSpacing + 1e-3f);
    EXPECT_TRUE(Ghost().ActiveSelf());
}

TEST_F(PlayerControllerAim, CompensationLetsGoOfATargetFarOffTheRunnersHeading)
{
    RemoteConfigLoader::ABTestingConfig.aimCompensation = true;
    Cible& target = TargetAt(ArcPoint(Ahead, 8));
    AimAt(Ahead);
    ASSERT_EQ(controller->m_lastTarget.Get(), &target);
    // The runner turns 70 degrees away: the target lies beyond the 0.4 heading limit.
    racer->GetTransform().SetEulerAngles(Vector3(0.f, 70.f, 0.f));
    // The input is the same as in the locking pass, so only the runner's turn can have broken the
    // lock.
    AimAt(Ahead);
    EXPECT_EQ(controller->m_lastTarget.Get(), nullptr);
}

TEST_F(PlayerControllerAim, CompensationKeepsTheLockWhileTheGhostBallStaysNearTheSweetSpot)
{
    RemoteConfigLoader::ABTestingConfig.aimCompensation = true;
    Cible& target = TargetAt(ArcPoint(Ahead, 8));
    AimAt(Ahead);
    ASSERT_EQ(controller->m_lastTarget.Get(), &target);
    // The two distances lie on either side of the 1.3 limit. The smaller must come first, because
    // the larger one drops the lock.
    for (const float away : {1.25f, 1.35f})
    {
        // The ghost ball is moved by hand because the next pass judges the lock by where the ghost
        // was left.
        Ghost().GetTransform().SetPosition(target.PerfectPoint() + Vector3(away, 0.f, 0.f));
        AimAt(Ahead);
        EXPECT_EQ(controller->m_lastTarget.Get() == &target, away < 1.3f) << away;
    }
}

TEST_F(PlayerControllerAim, CompensationMovesTheGhostBallFiveUnitsPerUnitOfTheFingersMove)
{
    RemoteConfigLoader::ABTestingConfig.aimCompensation = true;
    Cible& target = TargetAt(ArcPoint(Vector2(0.f, InputDeltaSensitivity::StartAimY), 8));
    auto delta = std::make_shared<InputDeltaSensitivity>(1.f);
    manager->SetInputType(delta);
    touches.InjectDown(0, Vector2(500.f, 1000.f));
    world->Tick();
    controller->Aim();
    ASSERT_EQ(controller->m_lastTarget.Get(), &target);
    const Vector3 before = Ghost().GetTransform().Position();
    // One pixel on each axis keeps the ghost ball close to the sweet spot, so the lock survives
    // the move.
    touches.InjectMove(0, Vector2(501.f, 1001.f));
    world->Tick();
    const Vector2 move = delta->DeltaMove();
    // With no movement the distance check below would pass even if the ghost ball never moved.
    ASSERT_GT(glm::length(move), 1e-4f);
    controller->Aim();
    // The factor of 5 applies to the length of the move: 0.01 of aim shifts the ghost ball by
    // 0.05.
    EXPECT_NEAR(glm::distance(Ghost().GetTransform().Position(), before), 5.f * glm::length(move), 1e-4f);
}

TEST_F(PlayerControllerAim, TheTopPointIsHalfwayToTheGhostBallAtTheArcsHeightBeforeHalfway)
{
    Cible& target = TargetAt(Vector3(0.f, 1.f, 20.f));
    const Vector3 hand = controller->InitialBallPosition()->Position();
    Ghost().GetTransform().SetPosition(Vector3(0.f, 1.f, 19.9f));
    // An arc climbing to z = 8 then falling: only points before the halfway mark (z ~ 10) count.
    std::vector<Vector3> points;
    for (int i = 0; i <= 20; ++i)
    {
        const float z = static_cast<float>(i);
        // The height rises by 1 per unit of z up to hand.y + 8 at z = 8, then falls at the same
        // rate, to hand.y + 6 at z = 10.
        points.push_back(Vector3(0.f, i <= 8 ? hand.y + z : hand.y + 16.f - z, z));
    }
    const Trajectory arc(hand, points, points, Vector3(0.f), 1.f);
    const Vector3 top = controller->GetTopPoint(arc, target);
    const Vector3 m1 = 0.5f * (Ghost().GetTransform().Position() + hand);
    EXPECT_NEAR(top.x, m1.x, 1e-5f);
    EXPECT_NEAR(top.z, m1.z, 1e-5f);
    // The height comes from the arc's points, while x and z come from the midpoint between the
    // hand and the ghost ball.
    EXPECT_NEAR(top.y, hand.y + 8.f, 1e-4f);
}
