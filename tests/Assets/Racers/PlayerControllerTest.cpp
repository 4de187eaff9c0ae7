// The player's aiming and throwing: the drag velocity, the tap's ballistic solve, the throws a
// touch makes in each control scheme, the compensated throw and the finish-mode autoshoot.
#include "Assets/Racers/AimFixture.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Input/TapControl.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"

#include <cmath>
#include <memory>
#include <string>

using Platform::Vector2;
using Platform::Vector3;

namespace
{
/// Where a ball launched at `v` is when it has flown the horizontal distance of `d`.
float HeightAtDistance(const Vector3& v, const Vector3& d)
{
    const float h = std::sqrt(d.x * d.x + d.z * d.z);
    const float vh = std::sqrt(v.x * v.x + v.z * v.z);
    const float t = h / vh;
    return v.y * t - 4.905f * t * t;
}
} // namespace

class PlayerControllerThrow : public AimFixture
{
protected:
    void StartRace() { controller->OnStateChanged(GameState::GameMode, GameState::GameInit); }

    void Down(Vector2 at = Vector2(500.f, 500.f))
    {
        touches.InjectDown(0, at);
        Frame();
    }
    void Up(Vector2 at = Vector2(500.f, 500.f))
    {
        touches.InjectUp(0, at);
        Frame();
    }
    /// The tap scheme, seen by a camera behind and above the runner.
    std::shared_ptr<TapControl> UseTaps()
    {
        RemoteConfigLoader::ABTestingConfig.tapControl = true;
        Platform::GameObject& eye = Platform::GameObject::Create("Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Platform::Camera>();
        eye.GetTransform().SetPosition(Vector3(0.f, 3.f, -6.f));
        const auto tap = std::make_shared<TapControl>(50.f);
        manager->SetInputType(tap);
        return tap;
    }
};

TEST_F(PlayerControllerThrow, TheDragVelocityTurnsTheForwardAxisUpThenSideways)
{
    struct Case
    {
        Vector2 input;
        float yaw, elevation; // degrees
    };
    controller->m_alphaNeutre = -10.f;
    controller->m_betaNeutre = 20.f;
    controller->m_xNeutre = -0.3f;
    controller->m_yNeutre = 0.5f;
    const Case cases[] = {
        {{-0.3f, 0.5f}, -10.f, 20.f}, // the neutral input gives the neutral angles
        {{0.7f, 0.5f}, -10.f + std::atan(0.45f) / 3.1415f * 180.f, 20.f},
        {{-0.3f, -0.5f}, -10.f, 20.f - std::atan(0.45f) / 3.1415f * 180.f},
    };
    for (const Case& c : cases)
    {
        const Vector3 v = controller->DefineBallVelocity(c.input);
        const float yaw = glm::radians(c.yaw), elevation = glm::radians(c.elevation);
        EXPECT_NEAR(v.x, 25.f * std::sin(yaw) * std::cos(elevation), 1e-4f);
        EXPECT_NEAR(v.y, 25.f * std::sin(elevation), 1e-4f);
        EXPECT_NEAR(v.z, 25.f * std::cos(yaw) * std::cos(elevation), 1e-4f);
        EXPECT_FLOAT_EQ(controller->m_angleBoneY, c.yaw);
    }
}

TEST_F(PlayerControllerThrow, AutoshootThrowsHarderTheFasterTheRunnerGoes)
{
    controller->m_autoshoot = true;
    const Game::Data::MovementData& movement = *racer->Data();
    struct Case
    {
        float speed, factor;
    };
    const float mid = 0.5f * (movement.BaseSpeed + movement.FinishMode.MaxSpeed);
    for (const Case c :
         {Case{movement.BaseSpeed, 1.f}, Case{mid, 2.f}, Case{movement.FinishMode.MaxSpeed, 3.f},
          Case{movement.FinishMode.MaxSpeed + 10.f, 3.f}, Case{0.f, 1.f}})
    {
        racer->m_currentSpeed = c.speed;
        EXPECT_NEAR(glm::length(controller->DefineBallVelocity(Vector2(0.f))), 25.f * c.factor, 1e-3f)
            << c.speed;
    }
}

TEST_F(PlayerControllerThrow, TheTapSolveLandsOnThePointOnTheLowerArc)
{
    struct Case
    {
        Vector3 d;
        float extraEnergy; // k
    };
    const Case cases[] = {
        {{0.f, 0.5f, 4.f}, 5.f}, // near: the most extra energy
        {{1.f, 2.f, 20.f}, 5.f * (1.f - (std::sqrt(405.f) - 5.f) / 45.f)},
        {{-3.f, 1.f, 60.f}, 0.f}, // 50 or more away: the least speed that reaches it
        {{0.f, -1.f, 50.f}, 0.f},
    };
    for (const Case& c : cases)
    {
        const Vector3 v = controller->ComputeThrowVelocity(c.d);
        ASSERT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << c.d.z;
        const float least = std::sqrt(9.81f * (c.d.y + glm::length(c.d)));
        EXPECT_NEAR(glm::length(v), least * std::sqrt(1.f + c.extraEnergy), 1e-3f * least) << c.d.z;
        EXPECT_NEAR(HeightAtDistance(v, c.d), c.d.y, 0.05f) << c.d.z;
        // Heading straight at the point across the ground.
        EXPECT_NEAR(v.x * c.d.z - v.z * c.d.x, 0.f, 1e-3f);
        // The lower arc: flatter than 45 degrees above the line to the point.
        EXPECT_LT(std::atan2(v.y, std::hypot(v.x, v.z)), std::atan2(c.d.y, std::hypot(c.d.x, c.d.z)) + 0.8f);
    }
    const Vector3 above = controller->ComputeThrowVelocity(Vector3(0.f, 3.f, 0.f));
    EXPECT_FALSE(std::isnan(above.y));
    EXPECT_GT(above.y, 0.f);
}

TEST_F(PlayerControllerThrow, ADragReleaseThrowsTheBallAlongThePreviewArc)
{
    StartRace();
    Ball* ball = controller->m_currentBall.Get();
    ASSERT_NE(ball, nullptr);
    aim->Set(Vector2(-0.28f, 0.55f));
    Down();
    EXPECT_TRUE(controller->m_isAiming);
    EXPECT_TRUE(controller->m_dotsParent.Get()->GetGameObject().ActiveSelf());
    touches.InjectMove(0, Vector2(510.f, 520.f));
    Frame();
    const Trajectory shown = controller->GetTrajectory(PlayerController::ThrowArcResolution);
    int thrown = 0;
    const auto count =
        Platform::Delegate<const Controller&>::Entry(this, [&](const Controller&) { ++thrown; });
    Controller::OnAnyThrow.Add(count);
    Up();
    Controller::OnAnyThrow.Remove(count);
    EXPECT_EQ(thrown, 1);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_FALSE(controller->m_isAiming);
    ASSERT_TRUE(ball->Launched());
    const std::vector<Vector3>& path = ball->FollowedTrajectory()->DetailedPath();
    ASSERT_EQ(path.size(), shown.Path().size());
    EXPECT_LT(glm::distance(path.back(), shown.Path().back()), 0.05f);
    EXPECT_FALSE(controller->m_dotsParent.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Ghost().ActiveSelf());
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), HapticKind::LightImpact), 1);

    // The arc ends on the track and nothing else would take the ball away: it shrinks and is put
    // out, then destroyed, so misses neither lie about nor pile up.
    const Platform::Handle<Ball> flying(ball);
    Run(Controller::SinkDelay - 0.1);
    ASSERT_NE(flying.Get(), nullptr);
    EXPECT_TRUE(flying.Get()->GetGameObject().ActiveSelf());
    EXPECT_NEAR(flying.Get()->GetTransform().LocalScale().x, 1.f, 1e-4f);
    Run(Controller::SinkSeconds * 0.5 + 0.1);
    ASSERT_NE(flying.Get(), nullptr);
    EXPECT_LT(flying.Get()->GetTransform().LocalScale().x, 0.9f);
    Run(Controller::SinkSeconds * 0.5 + 0.1);
    ASSERT_NE(flying.Get(), nullptr);
    EXPECT_FALSE(flying.Get()->GetGameObject().ActiveSelf());
    Run(Controller::ThrownBallLifetime);
    EXPECT_EQ(flying.Get(), nullptr);
}

TEST_F(PlayerControllerThrow, ADragReleaseWhileStunnedThrowsNothingAndKeepsAiming)
{
    StartRace();
    Down();
    racer->SetIsDissy(true);
    Up();
    EXPECT_TRUE(controller->IsReady());
    EXPECT_TRUE(controller->m_isAiming);
}

TEST_F(PlayerControllerThrow, ALockTakenOnTheLastDragFrameThrowsFromTheHandOntoTheTarget)
{
    RemoteConfigLoader::ABTestingConfig.aimCompensation = true;
    StartRace();
    controller->m_alphaNeutre = controller->m_betaNeutre = 0.f;
    controller->m_xNeutre = controller->m_yNeutre = 0.f;
    const Vector2 upAhead(0.f, 0.5f);
    Cible& target = TargetAt(ArcPoint(upAhead, 8));
    aim->Set(upAhead);
    Ball* ball = controller->m_currentBall.Get();
    const Vector3 hand = controller->InitialBallPosition()->Position();
    Down(); // the only aim pass: the lock
    ASSERT_EQ(controller->m_lastTarget.Get(), &target);
    const Vector3 ghost = Ghost().GetTransform().Position();
    Up();
    ASSERT_TRUE(ball->Launched());
    const std::vector<Vector3>& path = ball->FollowedTrajectory()->DetailedPath();
    ASSERT_GT(path.size(), 2u);
    EXPECT_LT(glm::distance(path.front(), hand), 0.05f);
    EXPECT_LT(glm::distance(path.back(), ghost), 2.f);
    EXPECT_EQ(controller->m_lastTarget.Get(), nullptr);

    // Compensated throws are destroyed like every other.
    const Platform::Handle<Ball> flying(ball);
    Run(Controller::ThrownBallLifetime + 0.1);
    EXPECT_EQ(flying.Get(), nullptr);
}

TEST_F(PlayerControllerThrow, ATapOffTheHandsHeadingKeepsTheEarlierVelocity)
{
    UseTaps();
    StartRace();
    Platform::Transform& hand = *controller->InitialBallPosition();
    struct Case
    {
        float handYaw; // the hand turned away from the camera's heading
        bool throws;   // the stored velocity is thrown
    };
    const Case cases[] = {
        {90.f, false}, // before any valid tap the stored velocity is zero: nothing thrown
        {0.f, true},
        {90.f, true}, // rejected, but the earlier velocity goes
    };
    Vector3 valid(0.f);
    for (const Case& c : cases)
    {
        Run(1.0); // a new ball after the cooldown
        ASSERT_TRUE(controller->IsReady());
        hand.SetRotation(Platform::Math::Euler(Vector3(0.f, c.handYaw, 0.f)));
        Ball* ball = controller->m_currentBall.Get();
        Down(Vector2(500.f, 1000.f));
        Up(Vector2(500.f, 1000.f));
        EXPECT_EQ(!controller->IsReady(), c.throws) << c.handYaw;
        if (c.handYaw == 0.f)
            valid = controller->m_ballVelocity;
        if (c.throws) // a physics step of gravity since the throw
        {
            EXPECT_LT(glm::distance(ball->m_RigidBody.Get()->Velocity(), valid), 0.25f) << c.handYaw;
        }
    }
    EXPECT_GT(glm::length(valid), 1.f);
}

TEST_F(PlayerControllerThrow, ATapIsTakenOnlyWithinFortyFiveDegreesOfTheHandsHeading)
{
    const std::shared_ptr<TapControl> tap = UseTaps();
    Platform::Transform& hand = *controller->InitialBallPosition();
    touches.InjectDown(0, Vector2(500.f, 1000.f));
    Frame(); // no race yet: the tap only aims
    const Vector3 toTouch = glm::normalize(tap->TouchPosition() - hand.Position());
    const Vector3 aside = glm::normalize(glm::cross(toTouch, Platform::Math::Up));
    for (const float degrees : {0.f, 44.f, 46.f, 90.f})
    {
        // The hand turned `degrees` away from the line to the touched point.
        const float a = glm::radians(degrees);
        hand.SetRotation(Platform::Math::LookRotation(std::cos(a) * toTouch + std::sin(a) * aside));
        controller->m_ballVelocity = Vector3(0.f);
        controller->ComputeTapBallVelocity();
        EXPECT_EQ(glm::length(controller->m_ballVelocity) > 1.f, degrees <= 45.f) << degrees;
    }
}

TEST_F(PlayerControllerThrow, FinishModeStartsTheAutoshootTwoSecondsLater)
{
    controller->OnStateChanged(GameState::FinishMode, GameState::GameMode);
    EXPECT_FALSE(controller->m_autoshoot);
    int thrown = 0;
    const auto count =
        Platform::Delegate<const Controller&>::Entry(this, [&](const Controller&) { ++thrown; });
    Controller::OnAnyThrow.Add(count);
    Run(1.9);
    EXPECT_EQ(thrown, 0);
    Run(0.2);
    EXPECT_TRUE(controller->m_autoshoot);
    Run(1.0);
    Controller::OnAnyThrow.Remove(count);
    // One ball per reload of the finish mode, give or take the first.
    EXPECT_NEAR(thrown, 1.0 / controller->m_reloadTimeFinal, 1.5);

    // The last wall ends it.
    controller->OnCrossWall(true);
    EXPECT_FALSE(controller->m_autoshoot);
    EXPECT_FALSE(controller->Enabled());
}
TEST_F(PlayerControllerThrow, InTheTapSchemeTheFinishModeThrowsAheadBeforeAnyTap)
{
    UseTaps();
    controller->OnStateChanged(GameState::FinishMode, GameState::GameMode);
    const Platform::Handle<Ball> first(controller->m_currentBall.Get());
    ASSERT_TRUE(first.Get());
    Run(PlayerController::FinishModeStartDelay + 0.1);
    ASSERT_TRUE(first.Get());
    EXPECT_NE(controller->m_currentBall.Get(), first.Get()) << "thrown";
    EXPECT_GT(first.Get()->m_RigidBody.Get()->Velocity().z, 5.f);
}

TEST_F(PlayerControllerThrow, TheLastWallOrACrashOnAWallEndsTheFinishModeThrowing)
{
    struct Case
    {
        const char* name;
        void (*end)(PlayerController&);
    };
    for (const Case& c : {Case{"last wall", [](PlayerController& k) { k.OnCrossWall(true); }},
                          Case{"crash on a wall", [](PlayerController& k) { k.OnCrashOnWall(true); }}})
    {
        SCOPED_TRACE(c.name);
        controller->OnStateChanged(GameState::FinishMode, GameState::GameMode);
        Run(PlayerController::FinishModeStartDelay + 0.1);
        ASSERT_TRUE(controller->Enabled());
        int thrown = 0;
        const auto count =
            Platform::Delegate<const Controller&>::Entry(this, [&](const Controller&) { ++thrown; });
        Controller::OnAnyThrow.Add(count);
        c.end(*controller);
        Run(1.0);
        Controller::OnAnyThrow.Remove(count);
        EXPECT_FALSE(controller->Enabled());
        EXPECT_EQ(thrown, 0);
    }
}

TEST_F(PlayerControllerThrow, TheRacesEndDropsTheHeldBall)
{
    StartRace();
    Ball* ball = controller->m_currentBall.Get();
    ASSERT_NE(ball, nullptr);
    controller->OnStateChanged(GameState::OffGame, GameState::GameMode);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
}

// The tap scheme aims against the hand anchor's heading, which follows the runner, not the arm:
// a runner held at a door after a stun rests its arm, and its taps must still throw.
class PlayerControllerTap : public PlayerControllerThrow, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PlayerControllerTap, ATapOnATargetAheadThrowsTheBallOntoIt)
{
    const bool armAtRest = GetParam();
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    Platform::GameObject& eye = Platform::GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    Platform::Camera& camera = eye.AddComponent<Platform::Camera>();
    eye.GetTransform().SetPosition(Vector3(0.f, 3.f, -6.f));
    eye.GetTransform().LookAt(Vector3(0.f, 1.5f, 10.f));
    manager->SetInputType(std::make_shared<TapControl>(50.f));
    StartRace();
    Run(0.5); // the arm holds the ball up
    if (armAtRest)
    {
        // Stunned while held: the arm layer goes empty and stays so once the stun is over.
        racer->SetRun(false, true);
        racer->SetIsDissy(true);
        Run(0.5);
        racer->SetIsDissy(false);
        Run(0.5);
    }
    Cible& target = TargetAt(Vector3(0.5f, 2.f, 12.f));
    int hits = 0;
    const auto count = Platform::Delegate<const HitInfo&>::Entry(
        this, [&](const HitInfo& hit) { hits += hit.m_Target == &target ? 1 : 0; });
    Cible::OnAnyTargetHit.Add(count);
    const Vector3 screen = camera.WorldToScreenPoint(target.PerfectPoint());
    Down(Vector2(screen.x, screen.y));
    Up(Vector2(screen.x, screen.y));
    EXPECT_FALSE(controller->IsReady()) << "the tap lies within the hand's heading";
    Run(2.0);
    Cible::OnAnyTargetHit.Remove(count);
    EXPECT_EQ(hits, 1);
}

INSTANTIATE_TEST_SUITE_P(Arm, PlayerControllerTap, ::testing::Values(false, true),
                         [](const auto& arm)
                         { return std::string(arm.param ? "AtRest" : "HoldingTheBallUp"); });

TEST_F(PlayerControllerThrow, ADroppedBallFallsWithPhysicsEvenInDragControl)
{
    StartRace();
    Ball* ball = controller->m_currentBall.Get();
    ASSERT_NE(ball, nullptr);
    controller->LoseBall(true);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_FALSE(ball->Launched());
    EXPECT_NEAR(glm::length(ball->m_RigidBody.Get()->Velocity()), Controller::DropSpeed, 1e-4f);
}

TEST_F(PlayerControllerThrow, ANewBallTemplateReplacesTheBallAtOnceEvenDuringTheCooldown)
{
    StartRace();
    aim->Set(Vector2(0.f, 0.5f));
    Down();
    Up();
    ASSERT_FALSE(controller->IsReady());
    ASSERT_GT(controller->m_currentTime, 0.f);
    controller->SetBallPrefab(LevelPieceTemplates::BallOpponent);
    ASSERT_TRUE(controller->IsReady());
    EXPECT_EQ(controller->m_currentBall.Get()->GetGameObject().Name(), LevelPieceTemplates::BallOpponent);
    // And a held ball goes for the new one.
    const Platform::Handle<Ball> old(controller->m_currentBall.Get());
    controller->SetBallPrefab(LevelPieceTemplates::BallPlayer);
    Frame();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(controller->m_currentBall.Get()->GetGameObject().Name(), LevelPieceTemplates::BallPlayer);
}
