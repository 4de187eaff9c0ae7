#include "Assets/scripts/Obstacles/Hammer.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/Hammer_collider.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Render/MeshRenderer.h"

#include <cmath>
#include <vector>

namespace
{
class HammerTest : public ObstacleFixture
{
protected:
    HammerTest()
    {
        RemoteConfigLoader::VisualConfig.Ragdoll = false;
        Obstacle::OnAnyStun.Add(stunEntry);
    }
    ~HammerTest() override { Obstacle::OnAnyStun.Remove(stunEntry); }

    static std::vector<bool> Active(const Hammer& hammer)
    {
        std::vector<bool> flags;
        for (const auto& animator : hammer.Animators)
            flags.push_back(animator.Get()->GetBool(Hammer::ActiveParameter));
        return flags;
    }
    static Hammer_collider& Head(const Hammer& hammer, size_t i)
    {
        return *hammer.Animators[i].Get()->GetGameObject().GetComponentInChildren<Hammer_collider>();
    }
    static bool Armed(const Hammer_collider& head)
    {
        return head.colliders[0].Get()->Enabled() && head.colliders[1].Get()->Enabled();
    }
    static Platform::Collision Touch(Racer& racer)
    {
        return Platform::Collision(*racer.GetGameObject().GetComponent<Platform::Collider>(), {},
                                   Platform::Vector3(0.f), Platform::Vector3(0.f));
    }

    std::vector<float> stuns;
    Platform::Delegate<const Racer&, const Obstacle*, float>::Entry stunEntry =
        Platform::Delegate<const Racer&, const Obstacle*, float>::Entry(
            &stuns, [this](const Racer&, const Obstacle*, float s) { stuns.push_back(s); });
};
} // namespace

TEST_F(HammerTest, AHitStartsTheHammersOneAfterTheOtherAndASecondHitStopsThemAllAtOnce)
{
    Hammer& hammer = Place<Hammer>("Hammer_Player");
    ASSERT_EQ(hammer.Animators.size(), 3u);
    EXPECT_FALSE(hammer.ObstacleActivated);
    Frame();
    EXPECT_EQ(Active(hammer), (std::vector<bool>{false, false, false}));
    const auto* beam = hammer.mR.front().Get();
    EXPECT_EQ(beam->SharedMaterial(), hammer.doorMat[1]);

    HitTarget(hammer);
    EXPECT_TRUE(hammer.ObstacleActivated);
    EXPECT_EQ(beam->SharedMaterial(), hammer.doorMat[0]);
    const double start = world->GetTime().time;
    std::vector<double> turnedOn(3, -1.0);
    while (world->GetTime().time - start < 0.39)
    {
        Frame();
        const std::vector<bool> flags = Active(hammer);
        for (size_t i = 0; i < 3; ++i)
            if (flags[i] && turnedOn[i] < 0.0)
                turnedOn[i] = world->GetTime().time - start;
    }
    EXPECT_NEAR(turnedOn[0], 0.0, 0.03);
    EXPECT_NEAR(turnedOn[1], 0.3, 0.03);
    EXPECT_LT(turnedOn[2], 0.0); // due at 0.6

    HitTarget(hammer); // at 0.4
    EXPECT_FALSE(hammer.ObstacleActivated);
    EXPECT_EQ(beam->SharedMaterial(), hammer.doorMat[1]);
    Frame();
    EXPECT_EQ(Active(hammer), (std::vector<bool>{false, false, false}));
    Run(0.5); // past 0.6: the third one's pending start was killed
    EXPECT_EQ(Active(hammer), (std::vector<bool>{false, false, false}));
}

TEST_F(HammerTest, AHeadKnocksARunnerThatIsNotImmuneOnceWithTheHammersStunAndThenStopsTouching)
{
    data->StunDuration.Hammer = 1.7f;
    data->InvulnerabilityDuration.Hammer = 2.1f;
    struct Case
    {
        bool invulnerable;
        bool knocked;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}})
    {
        SCOPED_TRACE(c.invulnerable);
        Hammer& hammer = Place<Hammer>("Hammer_Player");
        Racer& racer = Runner(-30.f);
        if (c.invulnerable)
            racer.BecomeInvulnerable(10.f);
        stuns.clear();
        Hammer_collider& head = Head(hammer, 1);
        ASSERT_GE(head.colliders.size(), 2u);
        head.OnCollisionEnter(Touch(racer));
        EXPECT_EQ(racer.IsDizzy(), c.knocked);
        EXPECT_EQ(stuns, c.knocked ? std::vector<float>{1.7f} : std::vector<float>{});
        EXPECT_EQ(Armed(head), !c.knocked);
        EXPECT_TRUE(Armed(Head(hammer, 0))); // the other heads are untouched
        world->Destroy(&hammer.GetGameObject());
        world->Destroy(&racer.GetGameObject());
        Frame();
    }
}

TEST_F(HammerTest, OnlyRunnersAreKnocked)
{
    Hammer& hammer = Place<Hammer>("Hammer_Player");
    Platform::GameObject& ball = Platform::GameObject::Create("Ball");
    ball.SetTag("ball_player");
    ball.GetTransform().SetPosition(Platform::Vector3(40.f, 5.f, 0.f));
    Platform::Collider& sphere = ball.AddComponent<Platform::BoxCollider>();
    Hammer_collider& head = Head(hammer, 0);
    head.OnCollisionEnter(Platform::Collision(sphere, {}, Platform::Vector3(0.f), Platform::Vector3(0.f)));
    EXPECT_TRUE(Armed(head));
    EXPECT_TRUE(stuns.empty());
}

// The swing turns a head's colliders back on at either end of its sweep, clear of the runners: a
// runner standing under a swinging hammer is knocked once per pass of the head, never twice in
// one pass, and a head that knocked is dangerous again on its way back.
TEST_F(HammerTest, ASwingingHeadKnocksARunnerStandingUnderItOncePerPass)
{
    RemoteConfigLoader::ABTestingConfig.asymetricBalancing = false; // no immunity between hits
    data->StunDuration.Hammer = 0.3f;
    Hammer& hammer = Place<Hammer>("Hammer_Player");
    // The middle hammer hangs at z 0; the runner stands there without running.
    Racer& racer = Runner(0.f);
    racer.SetRun(false, true);
    Frame();
    HitTarget(hammer);
    // The first head (z -3.5) misses the runner: turn it off mid-sweep, as a knock would.
    Hammer_collider& head = Head(hammer, 0);
    std::vector<double> knocks;
    size_t seen = 0;
    double rearmedAt = -1.0;
    float rearmedX = 0.f;
    const double start = world->GetTime().time;
    while (world->GetTime().time - start < 3.6)
    {
        Frame();
        const double t = world->GetTime().time - start;
        if (stuns.size() > seen)
            knocks.push_back(t);
        seen = stuns.size();
        if (t < 0.4)
            continue;
        if (t < 0.42)
            for (size_t k = 0; k < 2; ++k)
                head.colliders[k].Get()->SetEnabled(false);
        else if (rearmedAt < 0.0 && Armed(head))
        {
            rearmedAt = t;
            rearmedX = head.GetTransform().Position().x;
        }
    }
    // The middle head, started 0.3 s after the first, is over the runner a quarter and three
    // quarters into its 3.4 s swing; its edge strikes on the way there, once each pass.
    ASSERT_EQ(knocks.size(), 2u);
    EXPECT_GT(knocks[0], 0.3);
    EXPECT_LT(knocks[0], 0.3 + 0.85);
    EXPECT_NEAR(knocks[1] - knocks[0], 1.7, 0.1);
    EXPECT_GT(rearmedAt, 1.4); // not while it sweeps through the runner's place
    EXPECT_LT(rearmedAt, 1.8);
    EXPECT_LT(rearmedX, -1.2f); // back on at the far end of the sweep, clear of the runner
}

// Hammers swing across their own track only: the runner on the other track is never knocked.
TEST_F(HammerTest, AHammerNeverReachesTheRunnerOnTheOtherTrack)
{
    RemoteConfigLoader::ABTestingConfig.asymetricBalancing = false;
    struct Case
    {
        const char* hammer;
        float otherTrackX;
    };
    for (const Case& c : {Case{"Hammer_Player", -2.4f}, Case{"Hammer_Opponent", 2.4f}})
    {
        SCOPED_TRACE(c.hammer);
        Hammer& hammer = Place<Hammer>(c.hammer);
        Racer& racer = Runner(0.f, c.otherTrackX);
        racer.SetRun(false, true);
        stuns.clear();
        Run(1.0); // held up
        HitTarget(hammer);
        Run(3.8); // every hammer swings to both ends
        EXPECT_TRUE(stuns.empty());
        world->Destroy(&hammer.GetGameObject());
        world->Destroy(&racer.GetGameObject());
        Frame();
    }
}
