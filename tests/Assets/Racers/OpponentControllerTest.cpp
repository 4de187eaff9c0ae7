/*
 * Follows the bot from choosing a target to the ball in flight. The RacerIA picks a target once
 * its reaction time has passed; when the action timer runs out, the OpponentController attempts a
 * throw, drops the target and restarts the timer. The tests set the behaviour, the timer and the
 * positions by hand, and stop the runner after the race starts so that distances hold. The aiming
 * maths is checked apart from this cycle, by calling AimPoint and GetInitSpeed directly.
 */
#include "BotFixture.h"

#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/Rigidbody.h"

#include <cmath>
#include <string>

using Platform::Vector3;

namespace
{
/// The closest the ballistic path from the origin with `velocity` comes to `point`, stepped finely.
float ClosestApproach(const Vector3& velocity, const Vector3& point)
{
    const Vector3 gravity(0.f, -9.81f, 0.f);
    // The starting distance counts too, so a path that only leads away from the point still gives
    // a correct result.
    float best = glm::length(point);
    Vector3 p(0.f), v = velocity;
    constexpr float dt = 1e-4f;
    // Steps through at most 20 seconds of flight. Once the path is 50 below the point it is
    // falling and can only get farther away, so the loop ends early.
    for (int i = 0; i < 200000 && p.y > point.y - 50.f; ++i)
    {
        // Exact for constant gravity: position from the mean of the step's velocities.
        const Vector3 next = v + gravity * dt;
        p += 0.5f * (v + next) * dt;
        v = next;
        best = std::min(best, glm::length(p - point));
    }
    return best;
}

// Collects the hits on one chosen target and ignores the others. Team 1 is recorded as the player
// and any other value as the bot.
struct Hits
{
    std::vector<std::string> byTeam;
    Cible* target = nullptr;
    void OnHit(const HitInfo& hit)
    {
        if (hit.m_Target == target)
            byTeam.push_back(hit.m_Team == 1 ? "player" : "bot");
    }
};

class OpponentControllerTest : public BotFixture
{
};
} // namespace

TEST_F(OpponentControllerTest, BeforeAnyBehaviourTheRecordsDefaultsAreInForce)
{
    // A second runner straight from the template, because the fixture has already given a
    // behaviour to its own controller.
    Platform::GameObject* go = Platform::Templates::Instantiate(RacerModel::OpponentTemplate, Vector3(0.f),
                                                                Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    const auto& fresh = go->GetComponent<OpponentController>()->CurrentData();
    const Game::Data::BotBehaviourData defaults;
    EXPECT_EQ(fresh.PrecisionOnTargets, defaults.PrecisionOnTargets);
    EXPECT_EQ(fresh.FireRate, defaults.FireRate);
    EXPECT_EQ(fresh.ReactionTime, defaults.ReactionTime);
    Game::Data::BotBehaviourData set;
    set.PrecisionOnTargets = 0.25f;
    set.ReactionTime = 0.7f;
    controller->SetBotBehaviour(set);
    EXPECT_EQ(controller->CurrentData().PrecisionOnTargets, 0.25f);
    // The RacerIA keeps its own m_CurrentData, so setting the behaviour on the controller has to
    // reach it as well.
    EXPECT_EQ(ia->m_CurrentData.ReactionTime, 0.7f);
    // The fixture handed the player's transform to the controller alone, which has to pass it on.
    EXPECT_EQ(ia->m_PlayerTrans.Get(), player);
}

TEST_F(OpponentControllerTest, PrecisionScattersTheAimPointUnlessWellBehindThePlayer)
{
    // A fixed seed makes the random draws repeatable, so the bounds below cannot fail by chance on
    // some runs.
    Platform::Random::InitState(7);
    Cible& target = TargetAt(Vector3(BotX, 1.f, 12.f));
    const Vector3 at = target.GetTransform().Position();
    struct Case
    {
        const char* what;
        float precision;
        float playerZ;
        float maxOff;
        bool scattered;
    };
    // The largest offset is 10 × (1 − precision), so 0.5 allows 5. The bot stands at z 0, which
    // makes playerZ its distance behind. The limit is strict: 5.01 turns the scatter off, 5 does
    // not.
    const Case cases[] = {
        {"precision 1 aims exactly", 1.f, 0.f, 0.f, false},
        {"precision 0 scatters up to 10", 0.f, 0.f, 10.f, true},
        {"precision 0.5 scatters up to 5", 0.5f, 0.f, 5.f, true},
        {"more than 5 behind the player aims exactly", 0.f, 5.01f, 0.f, false},
        {"exactly 5 behind still scatters", 0.f, 5.f, 10.f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        behaviour.PrecisionOnTargets = c.precision;
        controller->SetBotBehaviour(behaviour);
        player->SetPosition(Vector3(0.f, 0.f, c.playerZ));
        float widest = 0.f;
        for (int i = 0; i < 300; ++i)
            widest = std::max(widest, glm::length(controller->AimPoint(target) - at));
        EXPECT_LE(widest, c.maxOff + 1e-4f);
        if (c.scattered)
        {
            // The widest of 300 draws has to pass 60% of the limit, for example 6 out of 10, which
            // shows that the scatter really uses its range.
            EXPECT_GT(widest, 0.6f * c.maxOff);
        }
        else
        {
            // Exactly zero, with no tolerance: no offset may be added at all.
            EXPECT_EQ(widest, 0.f);
        }
    }
}

TEST_F(OpponentControllerTest, TheLaunchVelocityLandsOnThePointOnTheArcTheOverPowerChooses)
{
    struct Case
    {
        Vector3 d;
        float overPower;
    };
    // The sign of the over power picks the arc and its size the speed. Towards 12 ahead, 1 and -1
    // give equally fast throws, but -1 climbs more steeply. With 0 there is no sign to flip, so
    // the climb is not compared.
    const Case cases[] = {
        {{0.f, 0.f, 12.f}, 1.f},  {{2.f, 1.5f, 8.f}, 1.f},  {{-1.f, -1.f, 18.f}, 3.f},
        {{0.5f, 3.f, 4.f}, 0.5f}, {{0.f, 0.f, 12.f}, -1.f}, {{2.f, 1.5f, 8.f}, -2.f},
        {{0.f, 0.f, 12.f}, 0.f},  {{1.f, 2.f, 9.f}, 0.f},   {{-3.f, 0.5f, 15.f}, 0.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "d " << c.d.x << "," << c.d.y << "," << c.d.z << " over " << c.overPower);
        controller->m_overPower = c.overPower;
        const Vector3 v = controller->GetInitSpeed(c.d);
        // Checked first because ClosestApproach would hide a NaN: std::min keeps the previous best
        // when a comparison with NaN fails.
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_LT(ClosestApproach(v, c.d), 0.02f);
        // Same speed on both arcs; the high one climbs steeper.
        controller->m_overPower = -c.overPower;
        const Vector3 other = controller->GetInitSpeed(c.d);
        EXPECT_NEAR(glm::length(other), glm::length(v), 1e-3f);
        if (c.overPower > 0.f)
        {
            EXPECT_GT(other.y, v.y + 0.1f);
        }
    }
    // No heading: straight up at a point above, a plain drop onto one below, nothing for none.
    controller->m_overPower = 1.f;
    const Vector3 up = controller->GetInitSpeed(Vector3(0.f, 3.f, 0.f));
    EXPECT_EQ(up.x, 0.f);
    EXPECT_EQ(up.z, 0.f);
    // A vertical throw rises v² / 2g, so reaching 3 units takes at least about 7.67 units per
    // second.
    EXPECT_GE(up.y * up.y / (2.f * 9.81f), 3.f);
    EXPECT_EQ(controller->GetInitSpeed(Vector3(0.f, -2.f, 0.f)), Vector3(0.f));
    EXPECT_EQ(controller->GetInitSpeed(Vector3(0.f)), Vector3(0.f));
}

TEST_F(OpponentControllerTest, AThrowAttemptWhileStunnedThrowsNothingButResetsTimerAndTarget)
{
    TargetAt(Vector3(BotX, 1.f, 6.f));
    behaviour.ReactionTime = 0.1f;
    behaviour.FireCoolDownDuration = 2.5f;
    controller->SetBotBehaviour(behaviour);
    // Keeps the bot from throwing while it picks a target; setting it to 0 further down makes the
    // next frame an attempt.
    controller->m_actionTimer = 100.f;
    StartRace();
    bot->SetRun(false, false);
    Frames(10);
    ASSERT_NE(ia->CurrentTarget(), nullptr);
    Ball* held = controller->m_currentBall.Get();
    ASSERT_NE(held, nullptr);
    // Only the field is set, without SetIsDissy and its other effects, so the reset checked below
    // comes from the throw attempt.
    bot->m_isDizzy = true;
    controller->m_actionTimer = 0.f;
    Frame();
    EXPECT_EQ(controller->m_currentBall.Get(), held);
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    EXPECT_FALSE(ia->m_IsLookingForTarget);
    // The full fire cooldown starts again even though the ball never left the hand.
    EXPECT_NEAR(controller->m_actionTimer, 2.5f, 1e-6f);
}

TEST_F(OpponentControllerTest, TheBotThrowsAtItsTargetAndHitsItThenReloads)
{
    Cible& target = TargetAt(Vector3(BotX, 1.2f, 8.f));
    Hits hits{{}, &target};
    Cible::OnAnyTargetHit.Add(&hits, &Hits::OnHit);
    behaviour.ReactionTime = 0.2f;
    behaviour.FireRate = 2.f;
    behaviour.FireCoolDownDuration = 1.f;
    controller->SetBotBehaviour(behaviour);
    StartRace();
    bot->SetRun(false, false);
    // Remembered now, because the controller lets go of the ball when it throws.
    Ball* first = controller->m_currentBall.Get();
    ASSERT_TRUE(RunUntil([&] { return !controller->IsReady(); }, 1.0));
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    // Checked in the very frame of the throw, before the restarted timer has counted down.
    EXPECT_NEAR(controller->m_actionTimer, 1.f, 1e-6f);
    EXPECT_FALSE(first->m_RigidBody.Get()->IsKinematic());
    ASSERT_TRUE(RunUntil([&] { return !hits.byTeam.empty(); }, 2.0));
    EXPECT_EQ(hits.byTeam.front(), "bot");
    // The cooldown brings a new ball and the cycle starts again.
    EXPECT_TRUE(RunUntil([&] { return controller->IsReady(); }, 1.0));
    // The event is static and `hits` is a local, so it must be unsubscribed before the test
    // returns.
    Cible::OnAnyTargetHit.Remove(&hits, &Hits::OnHit);
}

TEST_F(OpponentControllerTest, TheBotActsOnlyDuringTheRace)
{
    struct Case
    {
        GameState state;
        bool enabled;
    };
    for (const Case& c : {Case{GameState::GameMode, true}, Case{GameState::FinishMode, false},
                          Case{GameState::OffGame, false}, Case{GameState::GameInit, false}})
    {
        // Goes through the master rather than the controller, so the subscription to state changes
        // is tested too.
        master->SetGameState(c.state);
        EXPECT_EQ(controller->Enabled(), c.enabled) << int(c.state);
    }
}

TEST_F(OpponentControllerTest, LosingTheBallAbandonsTheTargetChoice)
{
    TargetAt(Vector3(BotX, 1.f, 6.f));
    behaviour.ReactionTime = 0.1f;
    controller->SetBotBehaviour(behaviour);
    controller->m_actionTimer = 100.f;
    StartRace();
    bot->SetRun(false, false);
    Frames(10);
    ASSERT_NE(ia->CurrentTarget(), nullptr);
    controller->LoseBall(false);
    EXPECT_FALSE(controller->IsReady());
    // The loss has to reach the RacerIA: a target picked for the lost ball is not kept.
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
}
