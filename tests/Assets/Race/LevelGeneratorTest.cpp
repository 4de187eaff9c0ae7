/*
 * Checks how a race level is laid out: where obstacles, floor pieces, middle walls, finish floor
 * and bonus targets end up in the world. Small templates with known floor lengths are registered
 * by name, so every expected Z can be worked out by hand. Some tests call GenerateObstacle
 * directly on a prepared PlacementScene, whose running Z and two X values it updates from call to
 * call. The others fill the banks and settings on the master first, let a frame generate the whole
 * level, and then read Layout() and the children of the two tracks.
 */
#include "Assets/scripts/Race/LevelGenerator.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/BoxCollider.h"
#include "RaceTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Platform::GameObject;
using Platform::Vector3;

// Test templates: obstacles whose floor box ("Track") is `length` long, centred off their origin
// so the placement has to shift them.
GameObject& TestObstacle(const char* name, float length, ObstacleType type = ObstacleType::Solo,
                         AutorizeWalls walls = AutorizeWalls::Yes, float curveShift = 0.f, bool extras = true)
{
    // The root's origin is not the middle of its floor. With length 20 the floor runs from -7 to
    // 13 in local Z, so a placement that put the origin at the running Z would be 7 units off.
    GameObject& root = GameObject::Create(name);
    GameObject& floor = GameObject::Create("TrackFloor", &root.GetTransform());
    floor.GetTransform().SetLocalPosition(Vector3(0.f, -0.1f, 3.f));
    floor.AddComponent<Platform::BoxCollider>().SetSize(Vector3(2.f, 0.2f, length));
    // Not part of the floor box: not named "Track", or inactive.
    if (extras)
    {
        // Behind the near end of each floor used here, so counting this collider would move the
        // start of the measured box. At length 20 the floor starts at -7, while the post stands at
        // -12.
        GameObject& post = GameObject::Create("Post", &root.GetTransform());
        post.GetTransform().SetLocalPosition(Vector3(0.f, 0.f, -12.f));
        post.AddComponent<Platform::BoxCollider>();
        // This name does contain "Track", so only the inactive state keeps it out. Its 300 units
        // would swamp a floor of 10 to 25.
        GameObject& hidden = GameObject::Create("TrackHidden", &root.GetTransform());
        hidden.AddComponent<Platform::BoxCollider>().SetSize(Vector3(1.f, 1.f, 300.f));
        hidden.SetActive(false);
    }
    Obstacle& obstacle = root.AddComponent<Obstacle>();
    obstacle.ObstacleType = type;
    obstacle.AutorizeWalls = walls;
    // A shift of zero leaves the obstacle straight. Otherwise the curve goes from 0 at its start
    // to the full shift at time 1, and that end value is what both runners' X is expected to gain.
    if (curveShift != 0.f)
    {
        obstacle.isCurve = true;
        obstacle.xOffsetCurve = Platform::AnimationCurve{{0.f, 0.f}, {1.f, curveShift}};
    }
    return root;
}

struct TestTemplates
{
    TestTemplates()
    {
        using Platform::Templates;
        Templates::Register("Test_20", []() -> GameObject& { return TestObstacle("Test_20", 20.f); });
        Templates::Register("Test_25", []() -> GameObject& { return TestObstacle("Test_25", 25.f); });
        // Plain ones (no extra colliders) for the middle walls.
        Templates::Register("Test_20_NoWalls",
                            []() -> GameObject& {
                                return TestObstacle("Test_20_NoWalls", 20.f, ObstacleType::Solo,
                                                    AutorizeWalls::No, 0.f, false);
                            });
        Templates::Register("Test_25_Plain",
                            []() -> GameObject& {
                                return TestObstacle("Test_25_Plain", 25.f, ObstacleType::Solo,
                                                    AutorizeWalls::Yes, 0.f, false);
                            });
        Templates::Register("Test_Shared",
                            []() -> GameObject&
                            { return TestObstacle("Test_Shared", 10.f, ObstacleType::Shared); });
        Templates::Register(
            "Test_Curve",
            []() -> GameObject&
            { return TestObstacle("Test_Curve", 10.f, ObstacleType::Solo, AutorizeWalls::Yes, 1.5f); });
        Templates::Register("Test_NoFloor",
                            []() -> GameObject&
                            {
                                // There is an Obstacle but no collider at all, so no floor box can
                                // be measured. This stands for an obstacle of length zero.
                                GameObject& root = GameObject::Create("Test_NoFloor");
                                root.AddComponent<Obstacle>();
                                return root;
                            });
        Templates::Register("Test_Floor",
                            []() -> GameObject&
                            {
                                GameObject& floor = GameObject::Create("Test_Floor");
                                // The X scale of 2 is there to be recognised later: a floor piece
                                // gets a new Z scale but must keep the template's width.
                                floor.GetTransform().SetLocalScale(Vector3(2.f, 0.7f, 1.f));
                                return floor;
                            });
        Templates::Register("Test_BonusWall",
                            []() -> GameObject&
                            {
                                GameObject& wall = GameObject::Create("Test_BonusWall");
                                GameObject::Create("Cible (1)", &wall.GetTransform());
                                return wall;
                            });
        Templates::Register("Test_Wall",
                            []() -> GameObject&
                            {
                                GameObject& wall = GameObject::Create("Test_Wall");
                                // Centred on the wall's origin, the box reaches 2 units each way
                                // in Z. A wall at 36 therefore covers 34 to 38, which is the range
                                // compared with the obstacles.
                                wall.AddComponent<Platform::BoxCollider>().SetSize(Vector3(0.3f, 2.f, 4.f));
                                return wall;
                            });
    }
};

// A level with both track roots and both runners' paths ready, as generation step 6 leaves them.
struct PlacementScene : RaceTestScene
{
    PlacementScene() : RaceTestScene(2)
    {
        // A function-local static is built only the first time control gets here, so further
        // placement scenes reuse the registered templates instead of registering them again.
        static TestTemplates once;
        // Runs before the floor prefab is set and the paths are initialised, so that the tests
        // below find only the floor pieces and path keys their own GenerateObstacle calls add.
        Frame();
        master->trackPrefab = "Test_Floor";
        // The generator works on this master. As a member of the derived scene it is destroyed
        // before the base scene's members.
        generator = std::make_unique<LevelGenerator>(*master);
        opponent = master->m_opponent.Get();
        player->InitAnimationCurve();
        opponent->InitAnimationCurve();
    }

    // Looks at direct children only and compares the full name. The result keeps the order of the
    // track's child list, which callers use to tell the first placed piece from the second.
    std::vector<GameObject*> Children(Platform::Transform* track, const std::string& name) const
    {
        std::vector<GameObject*> out;
        for (Platform::Transform* child : track->Children())
            if (child->GetGameObject().Name() == name)
                out.push_back(&child->GetGameObject());
        return out;
    }

    std::unique_ptr<LevelGenerator> generator;
    Opponent* opponent = nullptr;
    // GenerateObstacle advances these in place: z by the floor length, and the two X values by a
    // curve's shift. They start at the first obstacle's near edge and at the two lanes.
    float z = 15.f, playerX = 0.f, opponentX = -2.4f;
};
} // namespace

TEST(LevelGenerator, ObstaclesFollowEachOtherAlongOneRunningZWithFloorUnderBothTracks)
{
    PlacementScene scene;
    const size_t before = scene.master->allObstacles.size();
    LevelLayout::PlacedObstacle first, second;
    // The running Z goes from 15 to 35 with the 20 long floor, and the next call takes it from 35
    // to 60 with the 25 long one. The boolean chooses the player's track or the opponent's.
    scene.generator->GenerateObstacle(scene.z, "Test_20", true, 0, scene.playerX, scene.opponentX, &first);
    EXPECT_FLOAT_EQ(scene.z, 35.f);
    scene.generator->GenerateObstacle(scene.z, "Test_25", false, 0, scene.playerX, scene.opponentX, &second);
    EXPECT_FLOAT_EQ(scene.z, 60.f);
    EXPECT_FLOAT_EQ(first.zMin, 15.f);
    EXPECT_FLOAT_EQ(first.zMax, 35.f);
    EXPECT_FLOAT_EQ(second.zMin, 35.f);
    EXPECT_FLOAT_EQ(second.zMax, 60.f);

    ASSERT_EQ(scene.master->allObstacles.size(), before + 2);
    Obstacle* a = scene.master->allObstacles[before].Get();
    Obstacle* b = scene.master->allObstacles[before + 1].Get();
    EXPECT_TRUE(a->playerTrack);
    EXPECT_FALSE(b->playerTrack);
    // The floor box starts exactly at the running Z: its centre sits 3 ahead of the origin.
    EXPECT_FLOAT_EQ(a->GetTransform().Position().z, 15.f + 10.f - 3.f);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, -2.4f);
    // Measured again from the placed object, so the reported zMin is checked against where the
    // floor really lies.
    EXPECT_FLOAT_EQ(LevelGenerator::FloorBox(b->GetGameObject()).Min().z, 35.f);

    // Each obstacle put a floor piece, 0.1 longer than its box, under each track.
    for (Platform::Transform* track :
         {scene.master->m_playerTrack.Get(), scene.master->m_opponentTrack.Get()})
    {
        // Both tracks get both pieces, whichever runner the obstacle belongs to, because each
        // runner needs ground for the whole length.
        const std::vector<GameObject*> floors = scene.Children(track, "Test_Floor");
        ASSERT_EQ(floors.size(), 2u);
        EXPECT_FLOAT_EQ(floors[0]->GetTransform().LocalScale().z, 20.1f);
        EXPECT_FLOAT_EQ(floors[0]->GetTransform().LocalScale().x, 2.f); // the template's own
        // Halfway between 15 and 35; the second piece lies halfway between 35 and 60. With 0.1 of
        // extra length each, the first ends at 35.05 and the second starts at 34.95, so no gap
        // opens at the seam.
        EXPECT_FLOAT_EQ(floors[0]->GetTransform().Position().z, 25.f);
        EXPECT_FLOAT_EQ(floors[0]->GetTransform().Position().y, 0.15f);
        EXPECT_FLOAT_EQ(floors[1]->GetTransform().LocalScale().z, 25.1f);
        EXPECT_FLOAT_EQ(floors[1]->GetTransform().Position().z, 47.5f);
    }
    // One path key at the end of every obstacle, on both runners.
    EXPECT_EQ(scene.player->xPosCurve.Keys(), (std::vector<Platform::Keyframe>{{35.f, 0.f}, {60.f, 0.f}}));
    EXPECT_EQ(scene.opponent->xPosCurve.Keys(),
              (std::vector<Platform::Keyframe>{{35.f, -2.4f}, {60.f, -2.4f}}));
}

TEST(LevelGenerator, SharedCurvedAndFloorlessTemplates)
{
    {
        PlacementScene scene;
        // Passed as an opponent obstacle to show that the Shared type overrides the lane: X is the
        // player's 0 instead of -2.4, while the owner flag stays false.
        scene.generator->GenerateObstacle(scene.z, "Test_Shared", false, 3, scene.playerX, scene.opponentX);
        const Obstacle* shared = scene.master->allObstacles.back().Get();
        EXPECT_FLOAT_EQ(shared->GetTransform().Position().x, 0.f); // at the player track's X
        EXPECT_EQ(shared->Index(), 3);
        EXPECT_FALSE(shared->playerTrack);
    }
    {
        PlacementScene scene;
        scene.playerX = 0.5f;
        scene.generator->GenerateObstacle(scene.z, "Test_Curve", true, 0, scene.playerX, scene.opponentX);
        // The shift of 1.5 applies to both runners: 0.5 + 1.5 = 2 and -2.4 + 1.5 = -0.9. Their
        // single path keys sit at Z 25, the end of the 10 long floor that began at 15.
        EXPECT_FLOAT_EQ(scene.playerX, 2.f);
        EXPECT_FLOAT_EQ(scene.opponentX, -0.9f);
        ASSERT_EQ(scene.player->xPosCurve.Length(), 1);
        ASSERT_EQ(scene.opponent->xPosCurve.Length(), 1);
        EXPECT_FLOAT_EQ(scene.player->xPosCurve[0].time, 25.f);
        EXPECT_FLOAT_EQ(scene.player->xPosCurve[0].value, 2.f);
        EXPECT_FLOAT_EQ(scene.opponent->xPosCurve[0].time, 25.f);
        EXPECT_FLOAT_EQ(scene.opponent->xPosCurve[0].value, -0.9f);
        // No floor pieces; a twin on the other track at the same Z, placed but not registered.
        Platform::Transform* track = scene.master->m_playerTrack.Get();
        EXPECT_TRUE(scene.Children(track, "Test_Floor").empty());
        EXPECT_TRUE(scene.Children(scene.master->m_opponentTrack.Get(), "Test_Floor").empty());
        // Both copies hang under the player's track, so the lane shows only in their X. Each
        // stands at its runner's X from before the shift, since the curve begins there.
        const std::vector<GameObject*> copies = scene.Children(track, "Test_Curve");
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_FLOAT_EQ(copies[0]->GetTransform().Position().x, 0.5f);
        EXPECT_FLOAT_EQ(copies[1]->GetTransform().Position().x, -2.4f);
        EXPECT_FLOAT_EQ(copies[1]->GetTransform().Position().z, copies[0]->GetTransform().Position().z);
        EXPECT_EQ(scene.master->allObstacles.size(), 1u);
    }
    {
        PlacementScene scene;
        scene.generator->GenerateObstacle(scene.z, "Test_NoFloor", true, 0, scene.playerX, scene.opponentX);
        // Without a floor box the running Z does not move, and the origin goes straight to 15 with
        // no centring shift.
        EXPECT_FLOAT_EQ(scene.z, 15.f);
        const Obstacle* bare = scene.master->allObstacles.back().Get();
        EXPECT_EQ(bare->GetTransform().Position(), Vector3(0.f, 0.f, 15.f));
    }
}

TEST(LevelGenerator, GetBoundsTakesTheFirstColliderAndEveryFurtherSolidOne)
{
    PlacementScene scene;
    auto collider = [](Vector3 at, float size, bool trigger) -> Platform::Collider*
    {
        GameObject& o = GameObject::Create("C");
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<Platform::BoxCollider>();
        box.SetSize(Vector3(size));
        box.SetIsTrigger(trigger);
        return &box;
    };
    // An empty list gives a default box instead of reading a first collider that is not there.
    EXPECT_EQ(LevelGenerator::GetBounds({}), Platform::Bounds());
    Platform::Collider* firstTrigger = collider(Vector3(0.f), 2.f, true);
    Platform::Collider* solid = collider(Vector3(0.f, 0.f, 10.f), 2.f, false);
    Platform::Collider* laterTrigger = collider(Vector3(0.f, 0.f, -20.f), 2.f, true);
    // The first collider counts even as a trigger and gives -1 to 1. The solid one at 10 extends
    // that to 11, and the later trigger, which would have pulled the minimum to -21, is left out.
    const Platform::Bounds box = LevelGenerator::GetBounds({firstTrigger, solid, laterTrigger});
    EXPECT_FLOAT_EQ(box.Min().z, -1.f);
    EXPECT_FLOAT_EQ(box.Max().z, 11.f);
}

TEST(LevelGenerator, MiddleWallsOverlappingAnObstacleThatAllowsNoneAreRemoved)
{
    RaceTestScene scene(6); // player 0, 1, 0; bot 1, 0, 1; the bot first; walls 1 at 36, 0 at 68, 1 at 100
    static TestTemplates once;
    // The banks have to be filled before Frame, because that frame generates the level from them.
    // Index 0 is the 20 long obstacle that allows no walls, index 1 the 25 long one that does.
    scene.master->m_playerObstacleBank = {std::make_shared<GameObjectBank>()};
    scene.master->m_playerObstacleBank[0]->Elements = {"Test_20_NoWalls", "Test_25_Plain"};
    scene.master->m_opponentObstacleBank = scene.master->m_playerObstacleBank;
    scene.master->m_middleWallBank = {std::make_shared<GameObjectBank>()};
    // Two equal entries, so wall indices 0 and 1 both give the same template and only the position
    // decides which wall stays.
    scene.master->m_middleWallBank[0]->Elements = {"Test_Wall", "Test_Wall"};
    scene.Frame();
    // Bot 25 (15-40), player 20 no walls (40-60), bot 20 no walls (60-80), player 25 (80-105), …
    const LevelLayout& layout = scene.master->Layout();
    ASSERT_EQ(layout.middleWalls.size(), 3u);
    EXPECT_TRUE(layout.middleWalls[0].kept);  // 34-38: over a bot obstacle that allows walls
    EXPECT_FALSE(layout.middleWalls[1].kept); // 66-70: over one that allows none
    EXPECT_TRUE(layout.middleWalls[2].kept);  // 98-102
    scene.Frame();                            // the removed copy is gone at the end of the frame
    std::vector<float> standing;
    for (Platform::Transform* child : scene.master->m_playerTrack->Children())
        if (child->GetGameObject().Name() == "Test_Wall")
            standing.push_back(child->Position().z);
    EXPECT_EQ(standing, (std::vector<float>{36.f, 100.f}));
    EXPECT_FALSE(layout.playerFirst);
    // The six floors add up to 25 + 20 + 20 + 25 + 25 + 20 = 135, and starting from 15 that gives
    // 150.
    EXPECT_FLOAT_EQ(layout.finishZ, 150.f); // the bot went first: the finish lies at the running Z
}

TEST(LevelGenerator, WhenTheBotGoesFirstEachTrackGetsFourUnitsOfFloorPastTheFinish)
{
    RaceTestScene scene(6); // the bot first: the finish lies at the running Z
    static TestTemplates once;
    scene.master->m_playerObstacleBank = {std::make_shared<GameObjectBank>()};
    scene.master->m_playerObstacleBank[0]->Elements = {"Test_20", "Test_25"};
    scene.master->m_opponentObstacleBank = scene.master->m_playerObstacleBank;
    scene.master->m_trackBank = {"Test_Floor"};
    scene.Frame();
    const LevelLayout& layout = scene.master->Layout();
    ASSERT_FALSE(layout.playerFirst);
    for (const Platform::Transform* track :
         {scene.master->m_playerTrack.Get(), scene.master->m_opponentTrack.Get()})
    {
        const bool player = track == scene.master->m_playerTrack.Get();
        std::vector<Vector3> pieces;
        // Obstacle floors are 20.1 or 25.1 long here, so a Z scale of exactly 4 picks out the
        // piece behind the finish.
        for (const Platform::Transform* child : track->Children())
            if (child->GetGameObject().TemplateName() == scene.master->trackPrefab &&
                child->LocalScale().z == 4.f)
                pieces.push_back(child->Position());
        // The cast gives both branches the common type Racer*. The path is evaluated at the finish
        // because curves may have moved the runner sideways by then.
        const float x = (player ? static_cast<Racer*>(scene.player) : scene.master->m_opponent.Get())
                            ->xPosCurve.Evaluate(layout.finishZ);
        ASSERT_EQ(pieces.size(), 1u) << player;
        EXPECT_FLOAT_EQ(pieces[0].x, x) << player;
        // A 4 long piece centred 2 past the finish begins exactly at the finish line.
        EXPECT_FLOAT_EQ(pieces[0].z, layout.finishZ + 2.f) << player;
    }
}

TEST(LevelGenerator, BonusTargetsAreDrawnOverTheirThreeZonesLeftTopAndRight)
{
    RaceTestScene scene(2, 300);
    static TestTemplates once;
    // Has to be on before the frame that draws the targets.
    RemoteConfigLoader::ABTestingConfig.finalRandomTargets = true;
    scene.master->wallsPrefab = {"Test_BonusWall"};
    scene.Frame();
    const LevelLayout& layout = scene.master->Layout();
    ASSERT_TRUE(layout.bonus);
    ASSERT_EQ(layout.bonus->walls.size(), 300u);
    struct Zone
    {
        const char* name;
        float xMin, xMax, yMin, yMax;
        std::vector<Vector3> drawn;
    };
    // In X the top zone overlaps both side zones, from -2.5 to -1.1 and from 1.1 to 2.5, so X
    // alone cannot tell them apart.
    Zone zones[] = {{"left", -3.8f, -1.1f, 0.5f, 4.f, {}},
                    {"top", -2.5f, 2.5f, 4.f, 5.f, {}},
                    {"right", 1.1f, 3.8f, 0.5f, 4.f, {}}};
    for (const LevelLayout::BonusWall& wall : layout.bonus->walls)
    {
        // Height is tested first for that reason: a target at (-2, 4.5) belongs to the top
        // although its X also fits the left. Below that, the sign of X is enough, since the side
        // zones keep 1.1 away from the middle.
        Zone& zone = wall.targetY > 4.f ? zones[1] : wall.targetX < 0.f ? zones[0] : zones[2];
        zone.drawn.emplace_back(wall.targetX, wall.targetY, 0.f);
    }
    for (const Zone& zone : zones)
    {
        SCOPED_TRACE(zone.name);
        // About 100 of the 300 are expected in each zone. The lower limit also gives the spread
        // check enough points: with even draws, 61 of them would all miss a given 15 % strip with
        // a chance of about 0.00005.
        ASSERT_GT(zone.drawn.size(), 60u); // a third each, give or take
        // The extremes start inverted, so the first target replaces all four.
        float xLow = 1e9f, xHigh = -1e9f, yLow = 1e9f, yHigh = -1e9f;
        for (const Vector3& t : zone.drawn)
        {
            xLow = std::min(xLow, t.x);
            xHigh = std::max(xHigh, t.x);
            yLow = std::min(yLow, t.y);
            yHigh = std::max(yHigh, t.y);
        }
        // Within the zone, and spread over it: each end is met within 15 % of the zone's size.
        const float dx = 0.15f * (zone.xMax - zone.xMin), dy = 0.15f * (zone.yMax - zone.yMin);
        // For the left zone dx is 0.405, so the smallest X has to lie between -3.8 and -3.395. A
        // draw squeezed towards the centre would pass the outer limits but fail these inner ones.
        EXPECT_GE(xLow, zone.xMin);
        EXPECT_LE(xHigh, zone.xMax);
        EXPECT_GE(yLow, zone.yMin);
        EXPECT_LE(yHigh, zone.yMax);
        EXPECT_LT(xLow, zone.xMin + dx);
        EXPECT_GT(xHigh, zone.xMax - dx);
        EXPECT_LT(yLow, zone.yMin + dy);
        EXPECT_GT(yHigh, zone.yMax - dy);
    }
}
