/*
 * Follows a ball through the base Controller: into the hand at the first frame, out of it by a
 * velocity throw, a path throw or a drop, and back after the cooldown. The fixture puts a plain
 * Controller on a bot's runner, and the tests set its fields directly, then step the world. Frames
 * alone do not reload it: a test has to call Cooldown itself or go through ReloadWithin. A counter
 * on the static throw event tells throws from drops.
 */
#include "RacerFixture.h"

#include "Assets/Content/LevelScene.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Ball/Trajectory.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Racers/RacerIA.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Rigidbody.h"

#include <cmath>

using Platform::Vector3;

namespace
{
// Ignores which controller threw, as the event is shared by all of them; the fixture spawns a
// single racer, so the count is that racer's.
struct ThrowCounter
{
    int throws = 0;
    void OnThrow(const Controller&) { ++throws; }
};

class ControllerTest : public RacerFixture
{
protected:
    ControllerTest()
    {
        LevelScene::RegisterTemplates();
        Controller::OnAnyThrow.Add(&counter, &ThrowCounter::OnThrow);
        // Far from the floor and anything else: the balls fall freely.
        // The bot's runner with its own controller swapped for the plain one, with the same
        // scene data: the base behaviour alone, without the bot's decisions.
        racer = &Spawn(Vector3(0.f, 50.f, 0.f), RacerModel::OpponentTemplate);
        // The scene references have to be copied while this controller still exists; it is
        // destroyed below and the reference must not be used after that.
        Controller& bot = *racer->m_controller.Get();
        Platform::GameObject& runner = racer->GetGameObject();
        controller = &runner.AddComponent<Controller>();
        controller->m_ballPrefab = bot.m_ballPrefab;
        controller->m_ballPosition = bot.m_ballPosition;
        controller->m_animator = bot.m_animator;
        controller->m_stomachBone = bot.m_stomachBone;
        controller->m_chestBone = bot.m_chestBone;
        world->DestroyImmediate(runner.GetComponent<RacerIA>());
        world->DestroyImmediate(&bot);
        // The racer's handle still refers to the destroyed controller until it is pointed at the
        // new one.
        racer->m_controller = Platform::Handle<Controller>(controller);
        // The new controller's first frame, which puts a ball in its hand, so each test starts
        // with one held.
        Frame();
    }
    // The event is static and the counter is a member: left registered, it would be called after
    // its fixture is gone.
    ~ControllerTest() override { Controller::OnAnyThrow.Remove(&counter, &ThrowCounter::OnThrow); }

    Ball* Held() const { return controller->m_currentBall.Get(); }

    /// Frames with the cooldown run as the derived controllers do, until a ball is held or
    /// `seconds` have passed; the seconds it took.
    double ReloadWithin(double seconds)
    {
        const double start = world->GetTime().time;
        // The time is checked before each frame, so the result can pass the limit by a frame. A
        // return does not mean that a ball is held; callers check IsReady themselves.
        while (!controller->IsReady() && world->GetTime().time - start < seconds)
        {
            Frame();
            controller->Cooldown();
        }
        return world->GetTime().time - start;
    }

    ThrowCounter counter;
    Racer* racer = nullptr;
    Controller* controller = nullptr;
};
} // namespace

TEST_F(ControllerTest, TheFirstFrameSpawnsABallHeldKinematicInTheHand)
{
    Ball* ball = Held();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetTransform().Parent(), controller->InitialBallPosition());
    EXPECT_LT(glm::distance(ball->GetTransform().Position(), controller->InitialBallPosition()->Position()),
              1e-4f);
    EXPECT_TRUE(ball->m_RigidBody.Get()->IsKinematic());
    EXPECT_EQ(Shown(*racer, Racer::ArmsLayer), "Arms_Up");
    // Held balls stay in the hand frame after frame, touching their own runner or not.
    Frames(10);
    EXPECT_EQ(Held(), ball);
    EXPECT_EQ(counter.throws, 0);
}

TEST_F(ControllerTest, ShootThrowsTheHeldBallWithTheLaunchVelocityAndStartsTheCooldown)
{
    Ball* ball = Held();
    controller->m_ballVelocity = Vector3(0.f, 3.f, 8.f);
    // Differs from the one second in force before any race, so the check of m_currentTime shows
    // that the cooldown starts from this field.
    controller->m_reloadTime = 0.5f;
    ASSERT_TRUE(controller->Shoot());
    EXPECT_FALSE(controller->IsReady());
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    Platform::Rigidbody& body = *ball->m_RigidBody.Get();
    EXPECT_FALSE(body.IsKinematic());
    // Read before any frame passes, while gravity has not yet changed the velocity.
    EXPECT_LT(glm::distance(body.Velocity(), Vector3(0.f, 3.f, 8.f)), 1e-4f);
    EXPECT_FLOAT_EQ(controller->m_currentTime, 0.5f);
    EXPECT_EQ(counter.throws, 1);
    Frame();
    EXPECT_EQ(Shown(*racer, Racer::ArmsLayer), "Arms_Throw");
    EXPECT_FALSE(controller->Shoot()) << "no ball held";
    EXPECT_EQ(counter.throws, 1);
}

TEST_F(ControllerTest, CooldownReloadsAfterTheReloadTimeInForce)
{
    struct Case
    {
        const char* name;
        GameState state; // entered before the throw
        bool finishRun;  // the finish-mode run's cooldown, as the player's aiming sets it
        float expected;
    };
    // In this order: the reload time in force carries over from case to case, as in a game.
    for (const Case& c : {Case{"before any race", GameState::GameInit, false, 1.f},
                          Case{"race", GameState::GameMode, false, 0.5f},
                          Case{"finish run", GameState::FinishMode, true, 0.175f}})
    {
        SCOPED_TRACE(c.name);
        controller->OnStateChanged(c.state, GameState::GameInit);
        controller->CreateBall();
        if (c.finishRun)
            controller->m_reloadTime = controller->m_reloadTimeFinal;
        ASSERT_TRUE(controller->Shoot());
        // The limit is well above the longest reload of 1 s, so a ball that never comes fails the
        // checks below instead of hanging the test.
        const double took = ReloadWithin(3.0);
        EXPECT_TRUE(controller->IsReady());
        EXPECT_GE(took, c.expected - 1e-6);
        // The cooldown is only looked at once per frame, so the ball may come a little late but
        // not early: for the race, between 0.5 and 0.541 s.
        EXPECT_LE(took, c.expected + 0.041);
    }
}

TEST_F(ControllerTest, TheCooldownRunsWhileStunnedAndTheBallWaitsForTheRecovery)
{
    controller->OnStateChanged(GameState::GameMode, GameState::GameInit);
    controller->CreateBall();
    ASSERT_TRUE(controller->Shoot());
    racer->SetIsDissy(true);
    // Twice the race's reload time of 0.5 s, so the timer has run out and only the stun can be
    // holding the ball back.
    ReloadWithin(1.0);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_LE(controller->m_currentTime, 0.f) << "counted down while stunned";
    racer->SetIsDissy(false);
    // No frame passes between the recovery and this call, so the ball cannot come from a wait
    // started afresh.
    controller->Cooldown();
    EXPECT_TRUE(controller->IsReady()) << "at once on recovery";
}

TEST_F(ControllerTest, ShootIsRefusedWhileDizzyPushedOrFrozenAndKeepsTheBall)
{
    struct Case
    {
        const char* name;
        void (*set)(Racer&, bool);
    };
    for (const Case& c : {Case{"dizzy", [](Racer&r, bool on) { r.SetIsDissy(on); }},
                          Case{"pushed back", [](Racer&r, bool on) { r.SetPushedBack(on); }},
                          Case{"frozen", [](Racer&r, bool on) { r.SetIsFreeze(on); }}})
    {
        SCOPED_TRACE(c.name);
        Ball* ball = Held();
        ASSERT_NE(ball, nullptr);
        c.set(*racer, true);
        EXPECT_FALSE(controller->CanThrow());
        EXPECT_FALSE(controller->Shoot());
        EXPECT_EQ(Held(), ball);
        EXPECT_EQ(ball->GetTransform().Parent(), controller->InitialBallPosition());
        // Cleared again so that the next case is refused because of its own flag alone.
        c.set(*racer, false);
        EXPECT_TRUE(controller->CanThrow());
    }
    EXPECT_EQ(counter.throws, 0);
}

TEST_F(ControllerTest, LoseBallDropsTheBallSlowlyAndIsNoThrow)
{
    Ball* ball = Held();
    // Set beforehand so that finding it false below proves that the drop cleared it.
    controller->m_controlBoneAim = true;
    controller->LoseBall(true);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    // Only the speed is checked; the direction of the drop is left open.
    EXPECT_NEAR(glm::length(ball->m_RigidBody.Get()->Velocity()), Controller::DropSpeed, 1e-4f);
    EXPECT_FALSE(controller->m_controlBoneAim);
    EXPECT_FALSE(controller->m_controlBoneThrow);
    EXPECT_EQ(counter.throws, 0);
    Frame();
    EXPECT_EQ(Shown(*racer, Racer::ArmsLayer), "Arms_Down");
}

TEST_F(ControllerTest, AtTheFinishLineTheBotDropsItsBallWhoeverWon)
{
    for (const bool playerWin : {false, true})
    {
        controller->CreateBall();
        ASSERT_TRUE(controller->IsReady());
        // The first pass leaves the controller disabled. Without this, the check of Enabled() in
        // the second pass would hold whatever OnCrossLine did.
        controller->SetEnabled(true);
        controller->OnCrossLine(playerWin);
        EXPECT_FALSE(controller->IsReady()) << playerWin;
        EXPECT_FALSE(controller->Enabled()) << playerWin;
        EXPECT_EQ(counter.throws, 0) << "a drop, not a throw";
    }
}

TEST_F(ControllerTest, LoseBallWithoutABallChangesNothing)
{
    // Empties the hand first. The timer, the flag and the pose set after it are marks that the
    // second call must leave as they are; the pose is not the "Arms_Down" of a real drop, so a
    // stray animation would show.
    controller->LoseBall(false);
    ASSERT_FALSE(controller->IsReady());
    controller->m_currentTime = 0.3f;
    controller->m_controlBoneAim = true;
    racer->PlayCrossFadeAnimation("Arms_Up_Fixe", 0.f, Racer::ArmsLayer);
    Frame();
    controller->LoseBall(true);
    Frame();
    EXPECT_EQ(Shown(*racer, Racer::ArmsLayer), "Arms_Up_Fixe");
    EXPECT_FLOAT_EQ(controller->m_currentTime, 0.3f);
    EXPECT_TRUE(controller->m_controlBoneAim);
}

TEST_F(ControllerTest, EnteringTheRaceResetsTheCooldownAndStopsThePerFrameWork)
{
    ASSERT_TRUE(controller->Shoot());
    ASSERT_GT(controller->m_currentTime, 0.f);
    controller->m_controlBoneThrow = true;
    controller->OnStateChanged(GameState::GameMode, GameState::GameInit);
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(controller->m_controlBoneThrow);
    EXPECT_FLOAT_EQ(controller->m_reloadTime, controller->m_reloadTimeRace);
    // No time has passed since the throw, so a ball after a single call means that the state
    // change cleared the timer.
    controller->Cooldown();
    EXPECT_TRUE(controller->IsReady()) << "a ball on the first frame the controller runs";
}

TEST_F(ControllerTest, EveryBallThatLeavesTheHandIsDestroyedFiveSecondsLater)
{
    struct Case
    {
        const char* name;
        void (*release)(Controller&);
    };
    const Trajectory path(Vector3(0.f, 50.f, 0.f), {Vector3(0.f, 50.f, 0.f), Vector3(0.f, 50.f, 30.f)},
                          {Vector3(0.f, 50.f, 0.f), Vector3(0.f, 50.f, 30.f)}, Vector3(0.f, 52.f, 15.f),
                          0.5f);
    // The release functions are plain function pointers, so their lambdas cannot capture the local
    // path. This static carries it to them and is set again on each run, because the path dies
    // with the test.
    static const Trajectory* along = nullptr;
    along = &path;
    for (const Case& c : {Case{"velocity throw", [](Controller& k) { k.Shoot(); }},
                          Case{"path throw", [](Controller& k) { k.Throw(*along); }},
                          Case{"drop", [](Controller& k) { k.LoseBall(false); }}})
    {
        SCOPED_TRACE(c.name);
        controller->CreateBall();
        // A handle gives null once the ball is destroyed, where a raw pointer would be left
        // dangling.
        Platform::Handle<Ball> ball(Held());
        ASSERT_TRUE(ball.Get());
        c.release(*controller);
        ASSERT_FALSE(controller->IsReady());
        // The two runs bracket the five seconds: the ball is still there at 4.9 s and gone by 5.1
        // s.
        Run(4.9);
        EXPECT_NE(ball.Get(), nullptr);
        Run(0.2);
        EXPECT_EQ(ball.Get(), nullptr);
    }
}

TEST_F(ControllerTest, ThePathThrowLaunchesTheBallAlongTheTrajectory)
{
    Ball* ball = Held();
    const Vector3 start(0.f, 50.f, 0.f);
    const Trajectory path(start, {start, start + Vector3(0.f, 0.f, 30.f)},
                          {start, start + Vector3(0.f, 0.f, 30.f)}, start + Vector3(0.f, 2.f, 15.f), 0.5f);
    controller->Throw(path);
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(ball->Launched());
    EXPECT_FALSE(ball->m_RigidBody.Get()->UseGravity());
    EXPECT_LT(glm::distance(ball->GetTransform().Position(), start), 1e-4f);
    // Flat: eases from 20 towards 0.8 × 20.
    const float speed = glm::length(ball->m_RigidBody.Get()->Velocity());
    EXPECT_LT(speed, Controller::TrajectoryThrowSpeed);
    EXPECT_GT(speed, 0.8f * Controller::TrajectoryThrowSpeed);
    EXPECT_EQ(counter.throws, 1);
}

TEST_F(ControllerTest, AfterAThrowTheSpineFollowsTheYawUntilItIsBackAtZero)
{
    controller->m_angleBoneY = 60.f;
    controller->m_controlBoneThrow = true;
    ASSERT_TRUE(controller->Shoot());
    // At 120 degrees per second, 0.2 s takes off about 24 of the 60 degrees and leaves about 36.
    Run(0.2);
    ASSERT_TRUE(controller->m_controlBoneThrow);
    const float yaw = controller->m_angleBoneY;
    EXPECT_GT(yaw, 0.f);
    EXPECT_LT(yaw, 60.f);
    const Vector3 chest = controller->m_chestBone.Get()->EulerAngles();
    const Vector3 stomach = controller->m_stomachBone.Get()->EulerAngles();
    // Stomach and chest each show half of the yaw left, about 18 degrees when 36 remain. The 18
    // expected for the chest's x is its pitch, not this share.
    EXPECT_NEAR(stomach.y, 0.5f * yaw, 0.05f);
    EXPECT_NEAR(stomach.x, 0.f, 0.05f);
    EXPECT_NEAR(chest.y, 0.5f * yaw, 0.05f);
    EXPECT_NEAR(chest.x, 18.f, 0.05f);
    // 60 degrees at 120 per second: half a second in all.
    Run(0.25);
    // After 0.45 s about 54 degrees are gone and 6 remain, so the spine is still being turned. The
    // next 0.1 s goes past the end, where the yaw must stop at zero and not swing to the other
    // side.
    EXPECT_TRUE(controller->m_controlBoneThrow);
    Run(0.1);
    EXPECT_FALSE(controller->m_controlBoneThrow);
    EXPECT_FLOAT_EQ(controller->m_angleBoneY, 0.f);
}
