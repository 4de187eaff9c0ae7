/*
 * Checks a track section that turns upside down when its target is hit and turns back on the next
 * hit. The tests follow the section's up vector frame by frame, which shows the angle reached as
 * well as the side it turned through. A last test sends a runner over the section in both
 * positions to see whether the bumpers knock it down.
 */
#include "Assets/scripts/Obstacles/BumperTrack.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/MeshRenderer.h"

#include <cmath>
#include <vector>

namespace
{
class BumperTrackTest : public ObstacleFixture
{
protected:
    static Platform::Vector3 Up(const BumperTrack& track)
    {
        // Gives (0, 1, 0) for the flat section, (0, -1, 0) when turned over, and an x near 1 or -1
        // halfway, the sign telling the side.
        return track.m_joinRotation.Get()->Rotation() * Platform::Vector3(0.f, 1.f, 0.f);
    }
    // The section's up vector at every frame of one turn.
    std::vector<Platform::Vector3> Turn(const BumperTrack& track)
    {
        std::vector<Platform::Vector3> ups;
        // The extra 0.1 lets the turn come to rest, so callers can check the final position
        // straight afterwards. Sampling starts after the first frame, so the starting position is
        // not in the list.
        const double end = world->GetTime().time + track.m_duration + 0.1;
        while (world->GetTime().time < end)
        {
            Frame();
            ups.push_back(Up(track));
        }
        return ups;
    }
    static float MidwayX(const std::vector<Platform::Vector3>& ups)
    {
        // Keeps the sign of the largest swing: for 0.1, -0.98, 0.4 the result is -0.98.
        float x = 0.f;
        for (const Platform::Vector3& up : ups)
            if (std::fabs(up.x) > std::fabs(x))
                x = up.x;
        return x;
    }
    static Platform::Color TargetColor(const BumperTrack& track)
    {
        return track.Targets().front().Get()->m_CibleColor.front().Get()->SharedMaterial()->GetColor(
            "_Color");
    }
};
} // namespace

TEST_F(BumperTrackTest, EachHitTurnsTheSectionOverAndTheNextTurnsItBackTheWayItCameWithoutWrapping)
{
    BumperTrack& track = Place<BumperTrack>("BumperTrack_Player");
    EXPECT_FALSE(track.ObstacleActivated);
    const Platform::Color initial = TargetColor(track);
    // The second round starts from where the first one ended, so an angle that did not return to
    // its start would show here.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        HitTarget(track);
        EXPECT_TRUE(track.ObstacleActivated);
        const std::vector<Platform::Vector3> over = Turn(track);
        EXPECT_NEAR(Up(track).y, -1.f, 1e-3f); // upside down
        // A half turn about the track's own axis: the up vector never leaves the X–Y plane.
        for (const Platform::Vector3& up : over)
            EXPECT_NEAR(up.z, 0.f, 1e-3f);

        HitTarget(track);
        EXPECT_FALSE(track.ObstacleActivated);
        const std::vector<Platform::Vector3> back = Turn(track);
        EXPECT_NEAR(Up(track).y, 1.f, 1e-3f);
        // Back through the same side: the opposite sense of rotation, not on round to 360.
        EXPECT_GT(std::fabs(MidwayX(over)), 0.9f);
        // Same side both ways gives a product near 1; carrying on round to 360 would pass the
        // other side and make it negative.
        EXPECT_GT(MidwayX(over) * MidwayX(back), 0.5f);
        EXPECT_EQ(TargetColor(track), initial); // the targets keep their colour
    }
}

TEST_F(BumperTrackTest, AHitDuringATurnTurnsBackFromWhereTheSectionIs)
{
    BumperTrack& track = Place<BumperTrack>("BumperTrack_Player");
    HitTarget(track);
    Run(track.m_duration * 0.5);
    const float reached = Up(track).y;
    // An up.y below 0.9 means a tilt of more than about 25 degrees, enough for the way back to be
    // visible.
    ASSERT_LT(reached, 0.9f);
    HitTarget(track);
    // Straight back up, without the first turn pulling it on towards upside down.
    float last = Up(track).y;
    bool rising = true;
    for (const Platform::Vector3& up : Turn(track))
    {
        // The small allowance is for rounding; a section still pulled on by the first turn would
        // dip by more.
        rising = rising && up.y >= last - 1e-4f;
        last = up.y;
    }
    EXPECT_TRUE(rising);
    EXPECT_NEAR(Up(track).y, 1.f, 1e-3f);
}

TEST_F(BumperTrackTest, TurnedOverItsBumpersKnockARunnerDownWhileTheFlatTrackLetsItPass)
{
    RemoteConfigLoader::ABTestingConfig.asymetricBalancing = true;
    data->StunDuration.Default = 0.5f;
    for (bool turned : {false, true})
    {
        SCOPED_TRACE(turned);
        BumperTrack& track = Place<BumperTrack>("BumperTrack_Opponent");
        if (turned)
        {
            HitTarget(track);
            // The turn finishes before the runner exists, so the runner meets a section at rest.
            Turn(track);
        }
        Racer& racer = Runner(-8.f);
        bool knocked = false;
        RunUntil(
            [&]
            {
                // The condition doubles as a per-frame observer. The stun is over by the time the
                // runner passes z = 6, so dizziness has to be remembered when it occurs.
                knocked = knocked || racer.IsDizzy();
                return Z(racer) > 6.f;
            },
            8.0);
        EXPECT_EQ(knocked, turned);
        EXPECT_GT(Z(racer), 6.f); // and it ran on after the stun
        world->Destroy(&track.GetGameObject());
        world->Destroy(&racer.GetGameObject());
        // Runs a frame after the two Destroy calls, before the next pass places its own track and
        // runner.
        Frame();
    }
}
