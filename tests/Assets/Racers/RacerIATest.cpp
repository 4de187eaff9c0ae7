#include "BotFixture.h"

#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

#include <algorithm>

using Platform::Vector3;

namespace
{
class RacerIATest : public BotFixture
{
protected:
    /// Frames until the chooser holds a target, at most `seconds` of real time; whether it came.
    bool ChooseWithin(double seconds)
    {
        const double end = world->GetTime().unscaledTime + seconds;
        while (!ia->CurrentTarget() && world->GetTime().unscaledTime < end)
            Frame();
        return ia->CurrentTarget() != nullptr;
    }
};
} // namespace

TEST_F(RacerIATest, TargetChoiceFollowsTrackPlaceAndObstacleState)
{
    // One obstacle, moved and reconfigured per case; the bot at z 0, the player at `playerZ`.
    Cible& target = TargetAt(Vector3(BotX, 1.f, 12.f));
    Obstacle& obstacle = *target.Obstacle();
    GlassReservoir& reservoir =
        *Platform::Templates::Instantiate("GlassReservoir_Opponent", Vector3(BotX, 0.f, 12.f),
                                          Platform::Quaternion(1.f, 0.f, 0.f, 0.f))
             ->GetComponent<GlassReservoir>();
    Cible& reservoirTarget = *reservoir.Targets().front().Get();
    Cible& loose = *TargetAt(Vector3(BotX, 1.f, 12.f)).GetGameObject().GetComponent<Cible>();
    loose.Init(nullptr);
    struct Case
    {
        const char* what;
        float dz;
        bool running;
        float playerZ;
        bool playerTrack;
        bool canTouchPlayer;
        bool broken;
        bool activated;
        ObstacleType type;
        bool interesting;
    };
    const ObstacleType Shared = ObstacleType::Shared, Solo = ObstacleType::Solo;
    const Case cases[] = {
        {"own track running, far enough", 10.5f, true, 0.f, false, false, false, false, Shared, true},
        {"own track running, exactly at the distance", 10.f, true, 0.f, false, false, false, false, Shared,
         false},
        {"own track running, too close", 8.f, true, 0.f, false, false, false, false, Shared, false},
        {"own track waiting, close", 0.5f, false, 0.f, false, false, false, false, Shared, true},
        {"own track waiting, behind", -0.5f, false, 0.f, false, false, false, false, Shared, false},
        {"behind the player the distance is a third", 3.5f, true, 1.f, false, false, false, false, Shared,
         true},
        {"behind the player, still too close", 3.f, true, 1.f, false, false, false, false, Shared, false},
        {"level with the player is not behind", 3.5f, true, 0.f, false, false, false, false, Shared, false},
        {"activated solo", 12.f, true, 0.f, false, false, false, true, Solo, true},
        {"activated shared", 12.f, true, 0.f, false, false, false, true, Shared, false},
        {"unactivated solo", 12.f, true, 0.f, false, false, false, false, Solo, false},
        {"broken", 12.f, true, 0.f, false, false, true, true, Solo, false},
        {"player track without leave", 12.f, true, 0.f, true, false, false, false, Shared, false},
        {"player track, far enough", 6.f, true, 0.f, true, true, false, false, Solo, true},
        {"player track, exactly the distance", 5.f, true, 0.f, true, true, false, false, Shared, true},
        {"player track, too close", 4.5f, true, 0.f, true, true, false, false, Shared, false},
        {"player track, too close while waiting", 4.5f, false, 0.f, true, true, false, false, Shared, false},
        {"player track, activated", 12.f, true, 0.f, true, true, false, true, Solo, false},
        {"player track, broken", 12.f, true, 0.f, true, true, true, false, Shared, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        target.GetTransform().SetPosition(Vector3(BotX, 1.f, c.dz));
        obstacle.playerTrack = c.playerTrack;
        obstacle.ObstacleBroken = c.broken;
        obstacle.ObstacleActivated = c.activated;
        obstacle.ObstacleType = c.type;
        behaviour.CanTouchPlayerTarget = c.canTouchPlayer;
        controller->SetBotBehaviour(behaviour);
        bot->m_run = c.running;
        player->SetPosition(Vector3(0.f, 0.f, c.playerZ));
        EXPECT_EQ(ia->IsTargetInteresting(target), c.interesting);
    }
    // A glass reservoir of the bot's own track is never worth it, whatever its state; a target
    // without an obstacle neither.
    bot->m_run = false;
    for (ObstacleType type : {Solo, Shared})
        for (bool activated : {false, true})
        {
            reservoir.ObstacleType = type;
            reservoir.ObstacleActivated = activated;
            EXPECT_FALSE(ia->IsTargetInteresting(reservoirTarget));
        }
    EXPECT_FALSE(ia->IsTargetInteresting(loose));
}

TEST_F(RacerIATest, TheBestTargetIsTheFirstInterestingOneOfTheScanInQueryOrder)
{
    Cible& behind = TargetAt(Vector3(BotX, 1.f, -4.f));
    Cible& first = TargetAt(Vector3(BotX, 1.f, 6.f));
    Cible& second = TargetAt(Vector3(BotX, 1.f, 12.f));
    Cible& outOfReach = TargetAt(Vector3(BotX, 1.f, 30.f));
    Frame();
    const std::vector<Cible*> scan = ia->GetEveryTargetInRange();
    auto found = [&](const Cible& t) { return std::count(scan.begin(), scan.end(), &t); };
    EXPECT_EQ(found(behind), 1);
    EXPECT_EQ(found(first), 1);
    EXPECT_EQ(found(second), 1);
    EXPECT_EQ(found(outOfReach), 0);
    // Waiting, both ahead are interesting: the scan's order decides, not the distance.
    const auto firstInteresting =
        std::find_if(scan.begin(), scan.end(), [&](Cible* t) { return ia->IsTargetInteresting(*t); });
    ASSERT_NE(firstInteresting, scan.end());
    EXPECT_EQ(ia->DefineBestTarget(), *firstInteresting);
    // Running, only the far one qualifies.
    bot->m_run = true;
    EXPECT_EQ(ia->DefineBestTarget(), &second);
    second.Obstacle()->ObstacleBroken = true;
    EXPECT_EQ(ia->DefineBestTarget(), nullptr);
}

TEST_F(RacerIATest, TheChoiceWaitsTheReactionTimeInRealTimeAndOnlyDuringTheRace)
{
    Cible& target = TargetAt(Vector3(BotX, 1.f, 6.f));
    behaviour.ReactionTime = 0.5f;
    controller->SetBotBehaviour(behaviour);
    // Before the race nothing is chosen.
    Frames(50);
    EXPECT_FALSE(ia->m_IsLookingForTarget);
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    StartRace();
    bot->SetRun(false, false);
    // Game time runs at a tenth: the wait is in real seconds all the same.
    Platform::Time::SetTimeScale(0.1f);
    const double start = world->GetTime().unscaledTime;
    Frame();
    EXPECT_TRUE(ia->m_IsLookingForTarget);
    ASSERT_TRUE(ChooseWithin(2.0));
    const double waited = world->GetTime().unscaledTime - start;
    EXPECT_GE(waited, 0.5 - 1e-6);
    EXPECT_LT(waited, 0.5 + 0.05);
    EXPECT_EQ(ia->CurrentTarget(), &target);
    EXPECT_FALSE(ia->m_IsLookingForTarget);
    Platform::Time::SetTimeScale(1.f);
}

TEST_F(RacerIATest, EveryHitWhileATargetIsChosenStartsAnotherChoiceEachLandingInTurn)
{
    Cible& target = TargetAt(Vector3(BotX, 1.f, 6.f));
    Obstacle& obstacle = *target.Obstacle();
    behaviour.ReactionTime = 0.3f;
    controller->SetBotBehaviour(behaviour);
    // The bot keeps its ball: the action timer holds the throw back.
    controller->m_actionTimer = 100.f;
    StartRace();
    bot->SetRun(false, false);
    ASSERT_TRUE(ChooseWithin(1.0));
    // A hit by either side, then another a tenth later: the chosen target stays meanwhile.
    target.Hit("ball_player", target.PerfectPoint());
    Run(0.1);
    target.Hit("ball_opponent", target.PerfectPoint());
    EXPECT_TRUE(ia->m_IsLookingForTarget);
    EXPECT_EQ(ia->CurrentTarget(), &target);
    // The first choice lands while the target is broken: none (and the bot's own frame starts a
    // choice of its own, which lands later than the rest of this test).
    obstacle.ObstacleBroken = true;
    Run(0.22);
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    // The second, still pending, lands a tenth later on the mended target.
    obstacle.ObstacleBroken = false;
    Run(0.1);
    EXPECT_EQ(ia->CurrentTarget(), &target);
}

TEST_F(RacerIATest, InterruptStopsEveryPendingChoice)
{
    Cible& target = TargetAt(Vector3(BotX, 1.f, 6.f));
    behaviour.ReactionTime = 0.3f;
    controller->SetBotBehaviour(behaviour);
    controller->m_actionTimer = 100.f;
    StartRace();
    bot->SetRun(false, false);
    ASSERT_TRUE(ChooseWithin(1.0));
    // A stunned bot starts no choice of its own, so only the hits' choices could land.
    bot->m_isDizzy = true;
    target.Hit("ball_player", target.PerfectPoint());
    target.Hit("ball_opponent", target.PerfectPoint());
    ia->InterruptIaThinking();
    EXPECT_FALSE(ia->m_IsLookingForTarget);
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    // With no target chosen a hit starts nothing either.
    target.Hit("ball_player", target.PerfectPoint());
    Run(1.0);
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    EXPECT_FALSE(ia->m_IsLookingForTarget);
    // Back on its feet, the bot's own frame starts a fresh choice.
    bot->m_isDizzy = false;
    EXPECT_TRUE(ChooseWithin(1.0));
}

TEST_F(RacerIATest, ATargetDestroyedWhileChosenIsDroppedAndAnotherIsChosen)
{
    Cible& doomed = TargetAt(Vector3(BotX, 1.f, 6.f));
    behaviour.ReactionTime = 0.1f;
    controller->SetBotBehaviour(behaviour);
    // The action timer holds the throw back while the target goes.
    controller->m_actionTimer = 100.f;
    StartRace();
    bot->SetRun(false, false);
    ASSERT_TRUE(ChooseWithin(1.0));
    ASSERT_EQ(ia->CurrentTarget(), &doomed);
    world->Destroy(&doomed.GetGameObject().GetTransform().Parent()->GetGameObject());
    Frame();
    EXPECT_EQ(ia->CurrentTarget(), nullptr);
    // The throw attempt at a destroyed target throws nothing.
    controller->m_actionTimer = 0.f;
    Frame();
    EXPECT_TRUE(controller->IsReady());
    Cible& next = TargetAt(Vector3(BotX, 1.f, 8.f));
    controller->m_actionTimer = 100.f;
    ASSERT_TRUE(ChooseWithin(1.0));
    EXPECT_EQ(ia->CurrentTarget(), &next);
}
