#include "Assets/scripts/Obstacles/Jumper.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Racers/RacerRagdoll.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"

namespace
{
class JumperTest : public ObstacleFixture
{
protected:
    Jumper& PlaceJumper()
    {
        Jumper& jumper = Place<Jumper>("Jumper_Player");
        EXPECT_EQ(jumper.m_springBody.size(), 1u);
        return jumper;
    }
    static Platform::Rigidbody& Plate(const Jumper& jumper) { return *jumper.m_springBody.front().Get(); }
    static float PlateY(const Jumper& jumper) { return Plate(jumper).GetTransform().LocalPosition().y; }
    static float PadZ(const Jumper& jumper)
    {
        return jumper.GetGameObject().GetComponent<Platform::BoxCollider>()->Bounds().center.z;
    }
    static Platform::Color TargetColor(const Jumper& jumper)
    {
        return jumper.Targets().front().Get()->m_CibleColor.front().Get()->SharedMaterial()->GetColor(
            "_Color");
    }
    // A runner standing still on the launch area.
    Racer& OnThePad(const Jumper& jumper)
    {
        Racer& racer = Runner(PadZ(jumper));
        racer.SetRun(false, true);
        Frame();
        return racer;
    }
    bool Down(const Jumper& jumper)
    {
        return RunUntil([&] { return !jumper.ObstacleActivated; }, 5.0);
    }
};
} // namespace

TEST_F(JumperTest, AHitLaunchesTheRunnerOnThePadWithTheUpwardImpulseAndPushesThePlateOut)
{
    Jumper& jumper = PlaceJumper();
    jumper.m_forceUp = Platform::Vector2(10.f, 10.f);
    jumper.m_forceForward = Platform::Vector2(2.f, 2.f); // unlike the sideways push, so a swap shows
    jumper.m_forceRight = Platform::Vector2(1.f, 1.f);
    RemoteConfigLoader::VisualConfig.Ragdoll = true;
    data->StunDuration.Jumper = 1.5f;
    EXPECT_FALSE(jumper.ObstacleActivated);
    EXPECT_TRUE(Plate(jumper).IsKinematic());
    EXPECT_FALSE(jumper.Enabled()); // no countdown while the spring is in
    Racer& racer = OnThePad(jumper);
    ASSERT_EQ(jumper.RacerIn(), &racer);

    HitTarget(jumper);
    EXPECT_TRUE(jumper.ObstacleActivated);
    EXPECT_TRUE(jumper.Enabled());
    EXPECT_FALSE(Plate(jumper).IsKinematic());
    EXPECT_EQ(TargetColor(jumper), Obstacle::ActivatedTargetColor);
    EXPECT_EQ(jumper.mR.front().Get()->SharedMaterial()->GetColor("_Color"),
              jumper.doorMat[0]->GetColor("_Color"));
    EXPECT_NE(jumper.mR.front().Get()->SharedMaterial(), jumper.doorMat[0]); // an instance of its own
    EXPECT_TRUE(racer.IsDizzy());
    const auto ragdolls = world->FindObjectsOfType<RacerRagdoll>();
    ASSERT_EQ(ragdolls.size(), 1u);
    Frame();
    // Launched up, a little forward and to the side (gravity took one step).
    const Platform::Vector3 v = ragdolls.front()->m_Rigidbodies.front()->Velocity();
    EXPECT_NEAR(v.y, 10.f, 0.5f);
    EXPECT_NEAR(v.x, 1.f, 0.3f);
    EXPECT_NEAR(v.z, 2.f, 0.3f);

    // The spring pulls the plate about two units up, and it settles there without shaking.
    Run(0.8);
    const float out = PlateY(jumper) - Jumper::PlateDownY;
    EXPECT_GT(out, 1.6f);
    EXPECT_LT(out, 2.3f);
    Run(0.15);
    EXPECT_NEAR(PlateY(jumper) - Jumper::PlateDownY, out, 0.15f);
    Run(1.f);
    EXPECT_FALSE(racer.IsDizzy()); // after its jumper stun
}

TEST_F(JumperTest, WithNobodyOnItOnlyTheSpringsMoveAndTheyComeBackDownByThemselves)
{
    Jumper& jumper = PlaceJumper();
    Racer& racer = Runner(-20.f); // far before it
    racer.SetRun(false, true);
    HitTarget(jumper);
    EXPECT_FALSE(racer.IsDizzy());
    EXPECT_EQ(world->FindObjectsOfType<RacerRagdoll>().size(), 0u);
    // Out for m_resetTime, then back down over the retraction.
    Run(jumper.m_resetTime - 0.1);
    EXPECT_TRUE(jumper.ObstacleActivated);
    EXPECT_FALSE(Plate(jumper).IsKinematic());
    Run(0.2);
    EXPECT_TRUE(Plate(jumper).IsKinematic()); // retracting
    EXPECT_TRUE(jumper.ObstacleActivated);    // still out until the plate is down
    EXPECT_FALSE(jumper.Enabled());
    ASSERT_TRUE(Down(jumper));
    EXPECT_FLOAT_EQ(PlateY(jumper), Jumper::PlateDownY);
    EXPECT_EQ(TargetColor(jumper), Obstacle::DeactivatedTargetColor);
    EXPECT_EQ(jumper.mR.front().Get()->SharedMaterial()->GetColor("_Color"),
              jumper.doorMat[1]->GetColor("_Color"));
}

TEST_F(JumperTest, AHitWhileTheSpringIsOutRetractsAtOnceAndAnotherDuringTheRetractionRestartsIt)
{
    Jumper& jumper = PlaceJumper();
    HitTarget(jumper);
    Run(0.5);
    HitTarget(jumper); // out: retract now, not after the reset time
    EXPECT_TRUE(Plate(jumper).IsKinematic());
    EXPECT_FLOAT_EQ(jumper.CurrentTime(), jumper.m_cooldownTime);
    Run(0.3);
    const float halfway = PlateY(jumper);
    EXPECT_LT(halfway, Jumper::PlateDownY + 1.9f);
    HitTarget(jumper); // still out: the retraction starts again from where the plate is
    // The plate only goes down, and is down once one whole retraction has passed.
    float last = PlateY(jumper);
    bool steady = true;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            steady = steady && PlateY(jumper) <= last + 1e-4f;
            last = PlateY(jumper);
            return !jumper.ObstacleActivated;
        },
        2.0));
    EXPECT_TRUE(steady);
    EXPECT_FLOAT_EQ(PlateY(jumper), Jumper::PlateDownY);
    EXPECT_GT(world->GetTime().time, 0.5 + 0.3 + (jumper.m_cooldownTime - 0.1) - 0.05);
}

TEST_F(JumperTest, ARunnerInTheWaitingZoneStopsIdleWhileTheSpringIsOutAndRunsOnceThePlateIsDown)
{
    Jumper& jumper = PlaceJumper();
    HitTarget(jumper);
    Racer& racer = Runner(-4.f);
    ASSERT_TRUE(RunUntil([&] { return !racer.Run(); }, 2.0));
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), Racer::EmptyState);
    const float waiting = Z(racer);
    EXPECT_LT(waiting, PadZ(jumper) - 1.f); // held before the pad
    Run(0.3);
    EXPECT_FLOAT_EQ(Z(racer), waiting);
    ASSERT_TRUE(Down(jumper));
    Run(0.05);
    EXPECT_TRUE(racer.Run());
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), Racer::LegsRunState);
    EXPECT_TRUE(RunUntil([&] { return Z(racer) > PadZ(jumper) + 3.f; }));
    EXPECT_FALSE(racer.IsDizzy()); // it ran over the pad untouched
}
