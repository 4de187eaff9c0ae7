/*
 * Checks how a glass wall breaks, by its target, by a fast enough ball or by a runner, and what
 * each break leads to. Balls are tested both with a hand-made contact, which isolates tag and
 * speed, and with a real flight through the physics. The runner tests start before the wall and
 * step the world until something happens, comparing positions and times with those noted at the
 * crash. Stuns arrive through a static event that the test class listens to for its whole life.
 */
#include "Assets/scripts/Obstacles/GlassWall.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/GlassWall_Collider.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <utility>
#include <vector>

namespace
{
class GlassWallTest : public ObstacleFixture
{
protected:
    GlassWallTest()
    {
        Obstacle::OnAnyStun.Add(this, &GlassWallTest::Stunned);
        Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        PlayDataSP::control->hapticsOn = true;
    }
    // The event is static and outlives each test object, so a handler bound to this one has to be
    // taken off before the object goes.
    ~GlassWallTest() override { Obstacle::OnAnyStun.Remove(this, &GlassWallTest::Stunned); }
    // Keeps the runner's address beside the duration, so a test can tell who was stunned as well
    // as for how long.
    void Stunned(const Racer& racer, const Obstacle*, float seconds) { stuns.emplace_back(&racer, seconds); }

    /// A ball tagged `tag` far from everything, moving at `speed`.
    Platform::SphereCollider& Ball(const char* tag, float speed)
    {
        Platform::GameObject& ball = Platform::GameObject::Create("Ball");
        ball.SetTag(tag);
        ball.GetTransform().SetPosition(Platform::Vector3(40.f, 5.f, 0.f));
        auto& sphere = ball.AddComponent<Platform::SphereCollider>();
        auto& body = ball.AddComponent<Platform::Rigidbody>();
        // Without gravity the velocity set below stays as given, and a ball flies in a straight
        // line.
        body.SetUseGravity(false);
        body.SetVelocity(Platform::Vector3(0.f, 0.f, speed));
        return sphere;
    }

    static GlassWall_Collider& Pane(const GlassWall& wall)
    {
        return *wall.unbrokenWall.Get()->GetComponentInChildren<GlassWall_Collider>();
    }

    std::vector<std::pair<const Racer*, float>> stuns;
};
} // namespace

TEST_F(GlassWallTest, ATargetHitShattersTheGlassAndThePiecesFadeOut)
{
    GlassWall& wall = Place<GlassWall>("GlassWall_Player");
    GlassWall& other = Place<GlassWall>("GlassWall_Player");
    // The wall counts as activated while its glass stands and stops being so when it breaks, the
    // reverse of the glass reservoir.
    EXPECT_TRUE(wall.ObstacleActivated);
    EXPECT_FALSE(wall.HasPerfectHit());
    // Fatal because the fade check below compares the two walls' alphas, which means nothing if
    // they share one material.
    ASSERT_NE(wall.InstancedMaterial(), other.InstancedMaterial());
    Cible* target = wall.Targets().front().Get();
    HitTarget(wall);
    EXPECT_FALSE(wall.ObstacleActivated);
    EXPECT_TRUE(wall.ObstacleBroken);
    EXPECT_FALSE(wall.unbrokenWall.Get()->ActiveSelf());
    EXPECT_TRUE(wall.brokenWall.Get()->ActiveSelf());
    EXPECT_FALSE(target->GetGameObject().GetComponent<Platform::BoxCollider>()->Enabled());

    Run(0.4); // half way: fading, and the other wall of the same template untouched
    // The fade starts from 0.6, the value the other wall still has. The bounds show that it has
    // clearly left that value without reaching zero, and leave the exact curve open.
    const float alpha = wall.InstancedMaterial()->GetFloat("_Alpha");
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.55f);
    EXPECT_FLOAT_EQ(other.InstancedMaterial()->GetFloat("_Alpha"), 0.6f);
    Run(0.4);
    EXPECT_FALSE(wall.brokenWall.Get()->ActiveSelf());
    EXPECT_FALSE(wall.ObstacleActivated); // a further break changes nothing
    // Breaking again after the fade must not bring the pieces back into view.
    wall.Break();
    EXPECT_FALSE(wall.brokenWall.Get()->ActiveSelf());
}

TEST_F(GlassWallTest, OnlyABallFasterThanOneUnitPerSecondShattersTheGlass)
{
    struct Case
    {
        const char* tag;
        float speed;
        bool breaks;
        bool haptic;
    };
    // The limit is strict: exactly 1 leaves the glass whole and 1.05 breaks it. It holds for both
    // sides' balls, while a reservoir ball does nothing even at 9.
    const Case cases[] = {
        {"ball_player", 0.5f, false, false},   {"ball_player", 1.f, false, false},
        {"ball_player", 1.05f, true, true},    {"ball_opponent", 6.f, true, false},
        {"ball_opponent", 0.9f, false, false}, {"ball_reservoir", 9.f, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.speed));
        GlassWall& wall = Place<GlassWall>("GlassWall_Player");
        haptics.clear();
        Platform::SphereCollider& ball = Ball(c.tag, c.speed);
        // The contact itself carries zero relative velocity, so the speed that decides the case is
        // the one set on the ball's body.
        Pane(wall).OnCollisionEnter(
            Platform::Collision(ball, {}, Platform::Vector3(0.f), Platform::Vector3(0.f)));
        EXPECT_EQ(wall.ObstacleBroken, c.breaks);
        EXPECT_EQ(haptics,
                  c.haptic ? std::vector<HapticKind>{HapticKind::MediumImpact} : std::vector<HapticKind>{});
        world->Destroy(&wall.GetGameObject());
        world->Destroy(&ball.GetGameObject());
        Frame();
    }
}

TEST_F(GlassWallTest, AThrownBallShattersItThroughThePhysics)
{
    GlassWall& wall = Place<GlassWall>("GlassWall_Player");
    const Platform::Vector3 pane = wall.unbrokenWall.Get()->GetTransform().Position();
    Platform::SphereCollider& ball = Ball("ball_player", 8.f);
    // Replaces the far-off position with one three units before the pane. At 8 units per second
    // the ball needs at most about 0.375 s, well within the one second allowed.
    ball.GetTransform().SetPosition(pane + Platform::Vector3(0.4f, 0.6f, -3.f));
    EXPECT_TRUE(RunUntil([&] { return wall.ObstacleBroken; }, 1.0));
}

TEST_F(GlassWallTest, ARunnerBreakingIntactGlassIsPushedBackAndHeldForTheGlassStun)
{
    data->StunDuration.GlassWall = 1.5f;
    GlassWall& wall = Place<GlassWall>("GlassWall_Player");
    Racer& racer = Runner(-6.f);
    ASSERT_TRUE(RunUntil([&] { return wall.ObstacleBroken; }));
    // Position and time are noted on the step that shows the break; the slide and the stun are
    // both measured from here.
    const float crashZ = Z(racer);
    const double crashTime = world->GetTime().time;
    EXPECT_FALSE(racer.Run());
    ASSERT_EQ(stuns.size(), 1u);
    EXPECT_EQ(stuns[0].first, &racer);
    EXPECT_FLOAT_EQ(stuns[0].second, 1.5f);
    ASSERT_TRUE(RunUntil([&] { return !racer.PushedBack(); }));
    // Slid back to just behind six units back.
    EXPECT_GE(Z(racer), crashZ - GlassWall::PushBackDistance);
    // The slide may end up to 0.7 short of the full distance: a crash at z -1 with a distance of 6
    // must end between -7 and -6.3.
    EXPECT_LE(Z(racer), crashZ - GlassWall::PushBackDistance + 0.7f);
    const float pushedZ = Z(racer);
    // Runs only what is left up to 1.45 s after the crash, however long the slide took. The
    // further 0.1 s below then crosses the 1.5 s at which the stun ends.
    Run(crashTime + 1.45 - world->GetTime().time);
    EXPECT_FALSE(racer.Run()); // still held
    EXPECT_FLOAT_EQ(Z(racer), pushedZ);
    Run(0.1);
    EXPECT_TRUE(racer.Run());
}

TEST_F(GlassWallTest, ARunnerPassingGlassAlreadyBrokenRunsOn)
{
    GlassWall& wall = Place<GlassWall>("GlassWall_Player");
    HitTarget(wall);
    Racer& racer = Runner(-6.f);
    float last = Z(racer);
    // Checked on each step, since a push back followed by a recovery would not show in the final
    // position.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            EXPECT_GE(Z(racer), last);
            last = Z(racer);
            return last > 5.f;
        }));
    EXPECT_TRUE(racer.Run());
    EXPECT_TRUE(stuns.empty());
}
