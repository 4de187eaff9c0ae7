#include "Assets/scripts/Obstacles/Door.h"
#include "ObstacleFixture.h"

#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Obstacles/DualDoor.h"
#include "Assets/scripts/Obstacles/SlidingDualDoor.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Player.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"

#include <algorithm>
#include <vector>

namespace
{
class DoorTest : public ObstacleFixture
{
protected:
    static float Front(const Door& door) { return Door::FrontEdge(*door.zoneTrigger.Get()); }
    // Slid back to the front edge: the push back stops just behind it.
    static bool AtFront(const Racer& racer, float front)
    {
        return Z(racer) > front - 0.3f && Z(racer) <= front + 0.5f;
    }
};

// The single-track doors: the door and the bridge.
const char* const SingleDoors[] = {"Door_Player", "Bridge_Opponent"};
} // namespace

TEST_F(DoorTest, ARunnerWaitsAtAClosedDoorWithTheIdleAnimationAndRunsOnWhenItOpens)
{
    for (const char* name : SingleDoors)
    {
        SCOPED_TRACE(name);
        Door& door = Place<Door>(name);
        ASSERT_TRUE(door.ObstacleActivated);
        const float front = Front(door);
        Racer& racer = Runner(front - 8.f);
        ASSERT_TRUE(RunUntil([&] { return !racer.Run(); }));
        EXPECT_NEAR(Z(racer), front - 0.3f, 0.25f); // stopped as its body entered the zone
        EXPECT_EQ(Shown(racer, Racer::BodyLayer), Racer::EmptyState);
        EXPECT_EQ(door.RacerIn(), &racer);
        const float waited = Z(racer);
        Run(1.0);
        EXPECT_FLOAT_EQ(Z(racer), waited);

        HitTarget(door);
        EXPECT_FALSE(door.ObstacleActivated);
        EXPECT_TRUE(racer.Run());
        EXPECT_TRUE(RunUntil([&] { return Z(racer) > front + 12.f; }));
        EXPECT_EQ(door.RacerIn(), nullptr); // it left the zone
        world->Destroy(&door.GetGameObject());
        world->Destroy(&racer.GetGameObject());
        Frame();
    }
}

TEST_F(DoorTest, ClosingOnARunnerInTheZonePushesItBackToTheFrontEdgeAndOpeningReleasesIt)
{
    for (const char* name : SingleDoors)
    {
        SCOPED_TRACE(name);
        Door& door = Place<Door>(name);
        const float front = Front(door);
        HitTarget(door); // open: the runner keeps running into the zone
        Racer& racer = Runner(front - 3.f);
        ASSERT_TRUE(RunUntil([&] { return Z(racer) > front + 3.f; }));
        EXPECT_TRUE(racer.Run());

        HitTarget(door); // closed on it
        EXPECT_TRUE(door.ObstacleActivated);
        EXPECT_FALSE(racer.Run());
        ASSERT_TRUE(RunUntil([&] { return !racer.PushedBack(); }));
        EXPECT_TRUE(AtFront(racer, front)) << Z(racer);
        EXPECT_FALSE(racer.Run());

        HitTarget(door);
        EXPECT_TRUE(racer.Run());
        world->Destroy(&door.GetGameObject());
        world->Destroy(&racer.GetGameObject());
        Frame();
    }
}

TEST_F(DoorTest, EveryHitTogglesTheDoorItsTargetsAndItsMaterial)
{
    Door& door = Place<Door>("Door_Player");
    const Platform::MeshRenderer* leaf = door.mR.front().Get();
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->SharedMaterial(), door.doorMat[0]);
    for (int hit = 1; hit <= 5; ++hit)
    {
        HitTarget(door);
        const bool closed = hit % 2 == 0;
        EXPECT_EQ(door.ObstacleActivated, closed) << hit;
        EXPECT_EQ(leaf->SharedMaterial(), door.doorMat[closed ? 0 : 1]) << hit;
        Frame();
    }
}

TEST_F(DoorTest, ADualDoorBlocksExactlyOneRunner)
{
    DualDoor& door = Place<DualDoor>("DualDoor_Player");
    const float front = Front(door);
    const float opponentX = door.extraZoneTrigger.Get()->Bounds().center.x;
    Racer& player = Runner(front - 4.f);
    ASSERT_TRUE(RunUntil([&] { return !player.Run(); })); // closed for the player
    Racer& opponent = Runner(front - 2.f, opponentX, RacerModel::OpponentTemplate);
    ASSERT_TRUE(RunUntil([&] { return Z(opponent) > front + 2.f; }));
    EXPECT_TRUE(opponent.Run()); // open for the opponent
    EXPECT_EQ(door.SecondRacer(), &opponent);

    HitTarget(door); // now open for the player, closed for the opponent standing in its zone
    EXPECT_TRUE(player.Run());
    EXPECT_FALSE(opponent.Run());
    ASSERT_TRUE(RunUntil([&] { return !opponent.PushedBack(); }));
    EXPECT_TRUE(AtFront(opponent, front)) << Z(opponent);
    EXPECT_FALSE(opponent.Run());

    ASSERT_TRUE(Door::StandsIn(player, door.zoneTrigger.Get()));
    HitTarget(door); // and back: the opponent is released, the player still in its zone is shut out
    EXPECT_TRUE(opponent.Run());
    EXPECT_FALSE(player.Run());
    ASSERT_TRUE(RunUntil([&] { return !player.PushedBack(); }));
    EXPECT_TRUE(AtFront(player, front)) << Z(player);
}

TEST_F(DoorTest, AnOpponentArrivingAtADualDoorOpenForThePlayerWaits)
{
    DualDoor& door = Place<DualDoor>("DualDoor_Opponent");
    HitTarget(door);
    const float front = Front(door);
    Racer& opponent =
        Runner(front - 3.f, door.extraZoneTrigger.Get()->Bounds().center.x, RacerModel::OpponentTemplate);
    ASSERT_TRUE(RunUntil([&] { return !opponent.Run(); }));
    EXPECT_EQ(Shown(opponent, Racer::BodyLayer), Racer::EmptyState);
    Racer& player = Runner(front - 3.f);
    ASSERT_TRUE(RunUntil([&] { return Z(player) > front + 7.f; }));
    EXPECT_TRUE(player.Run());
}

TEST_F(DoorTest, ASlidingDoorsTargetsSweepBorderToBorderEachSecondOnlyWhileClosed)
{
    SlidingDualDoor& door = Place<SlidingDualDoor>("SlidingDualDoor_Player");
    const float left = door.m_borderLeft.Get()->Position().x, right = door.m_borderRight.Get()->Position().x;
    const Platform::Transform& target = door.Targets().front().Get()->GetTransform();
    // Frames of 0.02 s: 50 a sweep.
    std::vector<float> xs;
    for (int i = 0; i < 150; ++i)
    {
        Frame();
        xs.push_back(target.Position().x);
    }
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), left, 0.1f);
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), right, 0.1f);
    for (size_t i = 0; i + 100 < xs.size(); ++i)
    {
        EXPECT_NEAR(xs[i] + xs[i + 50], left + right, 1e-3f) << i; // a sweep later: the mirror place
        EXPECT_NEAR(xs[i], xs[i + 100], 1e-3f) << i;               // two sweeps later: the same place
    }
    HitTarget(door); // open for the player: the targets stop
    const Platform::Vector3 stopped = target.Position();
    Run(0.5);
    EXPECT_EQ(target.Position(), stopped);
    HitTarget(door); // and slide on from there
    Frame();
    EXPECT_NEAR(std::fabs(target.Position().x - stopped.x), 0.02f * (right - left), 1e-3f);
}

TEST(DoorInARace, OnceTheRaceIsOverOpeningTheDoorRestartsNobody)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    Door* door = dynamic_cast<Door*>(master->allObstacles.front().Get()); // level 1: one door
    ASSERT_NE(door, nullptr);
    Player* player = master->m_player.Get();
    master->LaunchRun();
    for (int frame = 0; frame < 60 * 20 && player->Run(); ++frame)
        game.Frame();
    ASSERT_EQ(door->RacerIn(), player); // waiting at the closed door
    master->SetGameOver(true);
    door->Action();
    EXPECT_FALSE(door->ObstacleActivated);
    EXPECT_FALSE(player->Run());
    for (int frame = 0; frame < 30; ++frame)
        game.Frame();
    EXPECT_FALSE(player->Run());
    // The same door in the same state opens for the runner while the race is on.
    master->SetGameOver(false);
    door->Action();
    door->Action();
    EXPECT_TRUE(player->Run());
}
