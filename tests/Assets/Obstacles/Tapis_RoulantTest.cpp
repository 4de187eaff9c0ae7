/*
 * Runs racers over a conveyor belt and follows the speed it adds to them. An activated belt gives
 * SpeedDown and a deactivated one SpeedUp; each target hit flips the state, the colours and the
 * belt's direction, and updates whoever is on it at once. Leaving the trigger zone sets the added
 * speed back to zero. The tests cover one runner, an empty belt, and two runners sharing it.
 */
#include "Assets/scripts/Obstacles/Tapis_Roulant.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/Door.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"

namespace
{
class Tapis_RoulantTest : public ObstacleFixture
{
protected:
    Tapis_RoulantTest()
    {
        // Opposite signs and neither of them zero, so SpeedFromTapis alone tells which mode a
        // runner got, with 0 meaning that no belt acts on it.
        data->Speeder.SpeedDown = -2.f;
        data->Speeder.SpeedUp = 3.f;
    }
    static float Start(const Tapis_Roulant& belt) { return Door::FrontEdge(*belt.zoneTrigger.Get()); }
    static float End(const Tapis_Roulant& belt) { return belt.zoneTrigger.Get()->Bounds().Max().z; }
    static bool On(const Racer& racer, const Tapis_Roulant& belt)
    {
        return Door::StandsIn(racer, belt.zoneTrigger.Get());
    }
    // The sign of this scale shows which way the belt runs; a hit negates it and leaves its size
    // alone.
    static float BeltScaleY(const Tapis_Roulant& belt) { return belt.tapisTrans.Get()->LocalScale().y; }
};

constexpr float OpponentX = -2.4f;
} // namespace

TEST_F(Tapis_RoulantTest, ARunnerOnTheActiveBeltGetsSpeedDownAHitSwitchesItToSpeedUpAtOnceLeavingClearsIt)
{
    data->Boost.Duration = 0.f; // the perfect hit's boost would hide the belt's speed
    Tapis_Roulant& belt = Place<Tapis_Roulant>("Conveyor_Player");
    ASSERT_TRUE(belt.ObstacleActivated);
    Racer& racer = Runner(Start(belt) - 3.f);
    ASSERT_TRUE(RunUntil([&] { return racer.SpeedFromTapis != 0.f; }));
    EXPECT_TRUE(On(racer, belt));
    EXPECT_FLOAT_EQ(racer.SpeedFromTapis, -2.f);
    // SpeedFromTapis changes directly, but CurrentSpeed is compared only after a frame has taken
    // it in.
    Frame();
    EXPECT_FLOAT_EQ(racer.CurrentSpeed(), data->BaseSpeed - 2.f); // the belt holds it back

    HitTarget(belt);
    EXPECT_FALSE(belt.ObstacleActivated);
    EXPECT_FLOAT_EQ(racer.SpeedFromTapis, 3.f); // without waiting for the next step
    Frame();
    EXPECT_FLOAT_EQ(racer.CurrentSpeed(), data->BaseSpeed + 3.f);

    HitTarget(belt);
    EXPECT_FLOAT_EQ(racer.SpeedFromTapis, -2.f);
    ASSERT_TRUE(RunUntil([&] { return !On(racer, belt); }, 10.0));
    // The runner has just left the zone; the belt gets one more frame to notice and release it.
    Frame();
    EXPECT_FLOAT_EQ(racer.SpeedFromTapis, 0.f);
    EXPECT_TRUE(belt.RacersIn().empty());
}

TEST_F(Tapis_RoulantTest, AHitWithNobodyOnTheBeltFlipsOnlyTheBeltAndItsColours)
{
    Tapis_Roulant& belt = Place<Tapis_Roulant>("Conveyor_Opponent");
    const Platform::MeshRenderer* lamp = belt.mR.front().Get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->SharedMaterial(), belt.doorMat[0]);
    const float scale = BeltScaleY(belt);
    Racer& racer = Runner(Start(belt) - 30.f); // far off
    racer.SetRun(false, true);

    HitTarget(belt);
    EXPECT_FLOAT_EQ(BeltScaleY(belt), -scale); // mirrored: the texture runs the other way
    EXPECT_EQ(lamp->SharedMaterial(), belt.doorMat[1]);
    EXPECT_FLOAT_EQ(racer.SpeedFromTapis, 0.f);
    HitTarget(belt);
    EXPECT_FLOAT_EQ(BeltScaleY(belt), scale);
    EXPECT_EQ(lamp->SharedMaterial(), belt.doorMat[0]);
    // The third hit leaves the belt reversed, as the first did, ready for the runner to step on.
    HitTarget(belt);

    // Stepping on the reversed belt afterwards gives SpeedUp.
    racer.SetRun(true, false);
    ASSERT_TRUE(RunUntil([&] { return racer.SpeedFromTapis != 0.f; }, 10.0));
    EXPECT_FLOAT_EQ(racer.SpeedFromTapis, 3.f);
}

TEST_F(Tapis_RoulantTest, WithBothRunnersOnTheSharedBeltEachKeepsItsOwnSpeedAndTheOneLeavingIsReleased)
{
    Tapis_Roulant& belt = Place<Tapis_Roulant>("Conveyor_Player");
    data->Speeder.SpeedDown = -1.f; // slow enough that both share the belt a while
    // The player starts 7 units ahead of the opponent, so it reaches the end first while the
    // opponent is still on the belt.
    Racer& player = Runner(Start(belt) + 8.f);
    Frame();
    Racer& opponent = Runner(Start(belt) + 1.f, OpponentX, RacerModel::OpponentTemplate);
    Frame();
    ASSERT_EQ(belt.RacersIn().size(), 2u);
    EXPECT_FLOAT_EQ(player.SpeedFromTapis, -1.f);
    EXPECT_FLOAT_EQ(opponent.SpeedFromTapis, -1.f);

    HitTarget(belt); // both switch at once
    EXPECT_FLOAT_EQ(player.SpeedFromTapis, 3.f);
    EXPECT_FLOAT_EQ(opponent.SpeedFromTapis, 3.f);

    // The player, ahead, leaves first: only it is released; the opponent still rides the belt.
    ASSERT_TRUE(RunUntil([&] { return !On(player, belt); }, 10.0));
    Frame();
    // Guards the checks below: they mean something only while the opponent is still riding.
    ASSERT_TRUE(On(opponent, belt));
    EXPECT_FLOAT_EQ(player.SpeedFromTapis, 0.f);
    EXPECT_FLOAT_EQ(opponent.SpeedFromTapis, 3.f);
    // Switching again after the player has left must reach the opponent alone: it goes back to -1,
    // and the player stays at 0 instead of being picked up again.
    HitTarget(belt);
    EXPECT_FLOAT_EQ(player.SpeedFromTapis, 0.f);
    EXPECT_FLOAT_EQ(opponent.SpeedFromTapis, -1.f);
    ASSERT_TRUE(RunUntil([&] { return !On(opponent, belt); }, 20.0));
    Frame();
    EXPECT_FLOAT_EQ(opponent.SpeedFromTapis, 0.f);
}
