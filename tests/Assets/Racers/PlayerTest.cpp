/*
 * Checks what the player adds to the shared racer: its speed along the finish stretch, which
 * contacts stun it, which target hits boost it and when the fever look shows. Every test takes its
 * runner from the fixture's Spawn, sets fields by hand and calls the handler or raises the event
 * directly, so a result hangs on one input at a time. Frames run only where new objects or the
 * look need them.
 */
#include "RacerFixture.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Racers/Player.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <string>

using Platform::Vector3;

namespace
{
// The counterpart of a plain Obstacle in the boost test: a perfect hit on it counts as an ordinary
// one.
struct NoPerfectHits : Obstacle
{
    bool HasPerfectHit() const override { return false; }
};
} // namespace

TEST_F(RacerFixture, FinishModeRampsUpFromWhereItBeganAndBrakesToAStopAfterTheLastWall)
{
    // These numbers fix the curve. From z 10 the speed climbs from 6 to 30 over the final length,
    // so at z 20 of a 20 long stretch it is 6 + 24 * 10 / 20 = 18. Braking is measured from the
    // wall at 50 but starts at 51, so 51 gives 30 * (1 - 1 / 10) = 27.
    data->BaseSpeed = 6.f;
    data->FinishMode.MaxSpeed = 30.f;
    data->FinishMode.DecelerationLength = 10.f;
    Player& player = dynamic_cast<Player&>(Spawn());
    player.playerFinishLineZ = 10.f;
    player.m_lastWallZ->Value = 50.f;
    struct Case
    {
        float finalLength;
        float z;
        float speed;
    };
    const Case cases[] = {
        {20.f, 10.f, 6.f},   // where the run began
        {20.f, 5.f, 6.f},    // behind it the ramp holds its start
        {20.f, 20.f, 18.f},  // halfway up the ramp
        {20.f, 30.f, 30.f},  // the top after the stretch's length
        {20.f, 50.9f, 30.f}, // still the ramp just short of a unit past the last wall
        {20.f, 51.f, 27.f},  // braking already cut a tenth
        {20.f, 55.f, 15.f},  // halfway through the braking length
        {20.f, 60.f, 0.f},   // stopped at the end of it
        {20.f, 70.f, 0.f},   // and after
        // A stretch of no length (too few walls for the distances) is run at top speed at once.
        {0.f, 12.f, 30.f},
        {-7.f, 12.f, 30.f},
        {-7.f, 55.f, 15.f},
    };
    // No frame runs in the loop, so the runner stays at the z it is given and the speed comes from
    // this one call.
    for (const Case& c : cases)
    {
        player.m_finalLength->Value = c.finalLength;
        player.GetTransform().SetPosition(Vector3(0.f, 0.f, c.z));
        player.ComputeFinalSpeed();
        EXPECT_NEAR(player.CurrentSpeed(), c.speed, 1e-4f) << "length " << c.finalLength << " at z " << c.z;
    }
}

TEST_F(RacerFixture, ThePlayerIsStunnedByRivalBallsAndHazardsFasterThanTwoAndByCraneBallsAlways)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    // With balancing off a hit gives no invulnerability, so a row that stuns leaves no immunity to
    // the next.
    RemoteConfigLoader::ABTestingConfig.asymetricBalancing = false;
    Player& player = dynamic_cast<Player&>(Spawn());
    struct Case
    {
        const char* tag;
        bool hasBody;
        float speed;
        bool stuns;
    };
    // The limit is strict: 2 does not stun, 2.1 does. A rival ball without a body has no speed to
    // judge and stuns anyway.
    const Case cases[] = {
        {"ball_opponent", true, 2.f, false}, {"ball_opponent", true, 2.1f, true},
        {"ball_opponent", false, 0.f, true}, {"killer", true, 1.f, false},
        {"killer", true, 3.f, true},         {"killer_crane", true, 0.f, true},
        {"ball_player", true, 10.f, false}, // its own ball
    };
    for (const Case& c : cases)
    {
        Platform::GameObject& other = Platform::GameObject::Create("Other");
        other.SetTag(c.tag);
        other.GetTransform().SetPosition(Vector3(30.f, 0.f, -30.f)); // out of the runners' reach
        Platform::Collider& collider = other.AddComponent<Platform::SphereCollider>();
        Platform::Rigidbody* body = c.hasBody ? &other.AddComponent<Platform::Rigidbody>() : nullptr;
        // Without gravity the object stays where it was put during the frame below.
        if (body)
            body->SetUseGravity(false);
        Frame();
        // Set after the frame, so the handler reads exactly the row's speed and the object has not
        // moved.
        if (body)
            body->SetVelocity(Vector3(0.f, 0.f, -c.speed));
        // Clears the stun of the row before, which would otherwise pass for this row's result.
        player.SetIsDissy(false);
        player.OnCollisionEnter(Platform::Collision(collider, {}, Vector3(0.f), Vector3(0.f, 0.f, -1.f)));
        EXPECT_EQ(player.IsDizzy(), c.stuns)
            << c.tag << " at " << c.speed << (c.hasBody ? "" : " without a body");
        world->DestroyImmediate(&other);
    }
    // Once the race is decided nothing stuns.
    player.m_isWinner = true;
    player.SetIsDissy(false);
    Platform::GameObject& ball = Platform::GameObject::Create("Ball");
    ball.SetTag("ball_opponent");
    // This ball has no body, the case that stunned in the table, so only the decided race can
    // explain the refusal.
    player.OnCollisionEnter(
        Platform::Collision(ball.AddComponent<Platform::SphereCollider>(), {}, Vector3(0.f), Vector3(0.f)));
    EXPECT_FALSE(player.IsDizzy());
}

TEST_F(RacerFixture, OnlyAPerfectHitOfThePlayersBallOnAnObstacleCountingPerfectHitsBoosts)
{
    data->Boost.Duration = 1.5f;
    Player& player = dynamic_cast<Player&>(Spawn());
    Obstacle& counts = Platform::GameObject::Create("Door").AddComponent<Obstacle>();
    NoPerfectHits& ignores = Platform::GameObject::Create("Wall").AddComponent<NoPerfectHits>();
    Cible& onDoor = Platform::GameObject::Create("Target", &counts.GetTransform()).AddComponent<Cible>();
    Cible& onWall = Platform::GameObject::Create("Target", &ignores.GetTransform()).AddComponent<Cible>();
    onDoor.Init(&counts);
    onWall.Init(&ignores);
    Frame();
    struct Case
    {
        Cible* target;
        int team;
        bool perfect;
        bool boosts;
    };
    const Case cases[] = {
        {&onDoor, 1, true, true},
        {&onDoor, 1, false, false},
        {&onDoor, 0, true, false}, // the bot's perfect hit boosts nobody
        {&onWall, 1, true, false},
    };
    for (const Case& c : cases)
    {
        // -1 is the timer's idle value. As no frame runs between the hit and the check, the timer
        // still holds the full 1.5 and can be compared exactly.
        player.m_boostTimer = -1.f;
        HitInfo hit(c.target);
        hit.m_Team = c.team;
        hit.m_IsPerfectHit = c.perfect;
        Cible::OnAnyTargetHit.Invoke(hit);
        EXPECT_EQ(player.m_boostTimer, c.boosts ? 1.5f : -1.f)
            << "team " << c.team << (c.perfect ? " perfect" : "")
            << (c.target == &onWall ? " on the wall" : "");
    }
    // A destroyed player no longer listens.
    const size_t listening = Cible::OnAnyTargetHit.Count();
    // Only the difference counts, so other listeners of the shared event do not disturb the check.
    world->DestroyImmediate(&player.GetGameObject());
    EXPECT_EQ(Cible::OnAnyTargetHit.Count(), listening - 1);
}

TEST_F(RacerFixture, TheFeverLookShowsWithTheFeverBallAndHidesWhileTheRagdollIsOut)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = true;
    Player& player = dynamic_cast<Player&>(Spawn());
    // With an empty list the lambda below would report the look as shown without checking
    // anything.
    ASSERT_FALSE(player.m_feverGameObject.empty());
    auto shown = [&]
    {
        bool all = true;
        for (const auto& fever : player.m_feverGameObject)
            all = all && fever.Get()->ActiveSelf();
        return all;
    };
    Frame();
    EXPECT_FALSE(shown());
    // Running first makes the stop caused by SetFever visible.
    player.SetRun(true, false);
    player.SetFever(true);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(player.Run());
    // With this flag set, the look comes back when the ragdoll ends. Once it is cleared, the same
    // round trip must leave the look hidden.
    player.SetHasFever(true);
    player.SetIsRagdoll(true);
    EXPECT_FALSE(shown());
    player.SetIsRagdoll(false);
    EXPECT_TRUE(shown());
    player.SetHasFever(false);
    player.SetIsRagdoll(true);
    player.SetIsRagdoll(false);
    EXPECT_FALSE(shown());
}
