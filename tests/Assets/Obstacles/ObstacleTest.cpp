/*
 * Exercises what the obstacle kinds share: the times they read from the movement tables, the link
 * with their targets, their colours, the tutorial highlight and the move to the player's track.
 * Apart from the table test, the tests call Build, which makes an obstacle with three targets and
 * a panel in the fixture's world. The obstacle Build returns counts the hits its targets pass on.
 * Its fields stay open to the tests, which set them and then call the method under test.
 */
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Bridge.h"
#include "Assets/scripts/Obstacles/CanonBlast.h"
#include "Assets/scripts/Obstacles/Crane.h"
#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Obstacles/DualDoor.h"
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Assets/scripts/Obstacles/GlassWall.h"
#include "Assets/scripts/Obstacles/Hammer.h"
#include "Assets/scripts/Obstacles/Jumper.h"
#include "Assets/scripts/Obstacles/LifeBuoy.h"
#include "Assets/scripts/Obstacles/SlidingDualDoor.h"
#include "Assets/scripts/Obstacles/Tapis_Roulant.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace
{
// Replaces the reaction to a hit with a count, so a test sees that a target's hit reached its
// obstacle without needing a door or a bridge to move.
struct CountingObstacle : Obstacle
{
    int hits = 0;
    void OnTargetHit(const HitInfo&) override { ++hits; }
};

// No transition is added between the two states, so an animator found in Target_Tutorial was put
// there by code and not by the controller.
std::shared_ptr<const Platform::AnimatorController> TargetController()
{
    auto c = std::make_shared<Platform::AnimatorController>();
    Platform::AnimatorLayer& layer = c->AddLayer("Base");
    layer.AddState("Target_idle", 1.f);
    layer.AddState("Target_Tutorial", 1.f);
    c->AddTrigger("bump");
    return c;
}

class ObstacleTest : public ::testing::Test, public GameTestWorld
{
protected:
    // Added before any Build, so the system is in the world when the targets' animators are
    // created.
    ObstacleTest() { world->AddSystem<Platform::AnimationSystem>(); }

    /// An obstacle with two live targets and one on an inactive child.
    CountingObstacle& Build(int32_t index = 0, bool playerTrack = true)
    {
        // Index, track, targets and materials are all filled in before EndConstruction. The link
        // test checks the targets right after Build with no frame between, so the linking has to
        // be done by the time Build returns.
        world->BeginConstruction();
        Platform::GameObject& root = Platform::GameObject::Create("Door");
        CountingObstacle& obstacle = root.AddComponent<CountingObstacle>();
        obstacle.SetIndex(index);
        obstacle.playerTrack = playerTrack;
        // The first two names become the live targets; the third is switched off below and stays
        // in the hierarchy, where a test can still find it by name.
        for (const char* name : {"Cible", "Cible (1)", "Hidden"})
        {
            Platform::GameObject& t = Platform::GameObject::Create(name, &root.GetTransform());
            t.AddComponent<Platform::Animator>(TargetController());
            Cible& target = t.AddComponent<Cible>();
            // Each target has a renderer of its own, so the colour test can read every target
            // separately.
            target.m_CibleColor.push_back(
                Platform::Handle<Platform::MeshRenderer>(&t.AddComponent<Platform::MeshRenderer>()));
            if (std::string(name) == "Hidden")
                t.SetActive(false);
        }
        Platform::GameObject& panel = Platform::GameObject::Create("Panel", &root.GetTransform());
        obstacle.mR.push_back(
            Platform::Handle<Platform::MeshRenderer>(&panel.AddComponent<Platform::MeshRenderer>()));
        // The order counts: SetColors is expected to show entry 0 while the obstacle is activated
        // and entry 1 once it is not.
        obstacle.doorMat = {
            Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Closed"),
            Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Open")};
        world->EndConstruction();
        return obstacle;
    }
};
} // namespace

// Gives every table entry a different number, so a kind that reads a neighbour's entry or the
// wrong table returns a value that fails. Hammer is at position 5 in the list: its stun is 10 + 5
// = 15 and its invulnerability 30 + 5 = 35.
TEST_F(ObstacleTest, EachKindOfObstacleReadsItsOwnEntriesOfTheDurationTables)
{
    Game::Data::MovementData data;
    // Every entry of both tables a number of its own: stuns from 10, invulnerabilities from 30.
    using Table = std::pair<Game::Data::ObstacleDurations*, float>;
    // Twelve entries per table give 10 to 21 and 30 to 41, so no number occurs in both.
    for (auto [table, first] : {Table{&data.StunDuration, 10.f}, Table{&data.InvulnerabilityDuration, 30.f}})
    {
        // The position in this list fixes each entry's number, and the cases below rely on it: an
        // entry inserted in the middle shifts the expected numbers of all that follow.
        float* entries[] = {&table->Default,      &table->Ball,   &table->Bridge, &table->Door,
                            &table->ConveyorBelt, &table->Hammer, &table->Crane,  &table->GlassWall,
                            &table->GlassBall,    &table->Bouee,  &table->Jumper, &table->CanonBlast};
        for (size_t i = 0; i < std::size(entries); ++i)
            *entries[i] = first + float(i);
    }
    struct Case
    {
        const char* kind;
        // A plain function pointer is enough because the lambdas capture nothing; returning the
        // base type lets one loop ask every kind.
        Obstacle& (*make)(Platform::GameObject&);
        float entry; // its stun entry's number; the invulnerability is 20 more
    };
    // The three door kinds share one entry, hence 13 three times.
    const Case cases[] = {
        {"walls and bumper tracks",
         [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Obstacle>(); }, 10.f},
        {"bridge", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Bridge>(); }, 12.f},
        {"door", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Door>(); }, 13.f},
        {"dual door", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<DualDoor>(); }, 13.f},
        {"sliding dual door",
         [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<SlidingDualDoor>(); }, 13.f},
        {"conveyor", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Tapis_Roulant>(); },
         14.f},
        {"hammer", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Hammer>(); }, 15.f},
        {"crane", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Crane>(); }, 16.f},
        {"glass wall", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<GlassWall>(); },
         17.f},
        {"glass ball", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<GlassReservoir>(); },
         18.f},
        {"buoy", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<LifeBuoy>(); }, 19.f},
        {"jumper", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<Jumper>(); }, 20.f},
        {"cannon", [](Platform::GameObject& o) -> Obstacle& { return o.AddComponent<CanonBlast>(); }, 21.f},
    };
    for (const Case& c : cases)
    {
        // Inactive: the component is never woken, only asked.
        Platform::GameObject& holder = Platform::GameObject::Create(c.kind);
        holder.SetActive(false);
        const Obstacle& obstacle = c.make(holder);
        // Exact comparison is fine here: small whole numbers are held exactly in a float.
        EXPECT_EQ(obstacle.GetDizzyTime(data), c.entry) << c.kind;
        EXPECT_EQ(obstacle.GetInvulnerabilityTime(data), c.entry + 20.f) << c.kind;
    }
}

// Follows the link from both ends: the obstacle lists its live targets, each of them points back
// and reports its hits, and the listener is gone once the obstacle is destroyed, even if the
// target lives on.
TEST_F(ObstacleTest, LinksItsLiveTargetsAndUnlinksThemWhenDestroyed)
{
    CountingObstacle& obstacle = Build();
    ASSERT_EQ(obstacle.Targets().size(), 2u);
    for (const auto& t : obstacle.Targets())
    {
        EXPECT_EQ(t->Obstacle(), &obstacle);
        t->Hit("ball_player", t->PerfectPoint());
    }
    // Two targets hit once each give two, so no hit is lost or reported twice.
    EXPECT_EQ(obstacle.hits, 2);
    // The inactive target must be left out entirely: not in the list, no way back to the obstacle
    // and no listener.
    Cible* hidden =
        obstacle.GetGameObject().GetTransform().Find("Hidden")->GetGameObject().GetComponent<Cible>();
    EXPECT_EQ(hidden->Obstacle(), nullptr);
    EXPECT_TRUE(hidden->OnTargetHit.Empty());

    // Detached first, because destroying the root takes its children with it and this target has
    // to outlive the obstacle.
    Cible* survivor = obstacle.Targets()[1].Get();
    survivor->GetTransform().SetParent(nullptr);
    // With this target gone before its obstacle, the obstacle's own teardown also meets a handle
    // whose target no longer exists.
    world->DestroyImmediate(&obstacle.Targets()[0]->GetGameObject());
    world->DestroyImmediate(&obstacle.GetGameObject());
    EXPECT_TRUE(survivor->OnTargetHit.Empty());
    survivor->Hit("ball_player", survivor->PerfectPoint()); // no dangling listener
}

// Activated means the first door material and red targets, not activated the second material and
// green ones.
TEST_F(ObstacleTest, ColoursFollowTheActivatedState)
{
    CountingObstacle& obstacle = Build();
    Platform::MeshRenderer& panel = *obstacle.mR[0].Get();
    const Platform::Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    // Running true and then false also shows that the second call replaces what the first one set.
    for (bool activated : {true, false})
    {
        obstacle.ObstacleActivated = activated;
        obstacle.SetColors();
        EXPECT_EQ(panel.SharedMaterial(), obstacle.doorMat[activated ? 0 : 1]);
        for (const auto& t : obstacle.Targets())
            EXPECT_EQ(t->m_CibleColor[0]->GetMaterial().MainColor(), activated ? red : green);
    }
}

// Tests the rule alone first, then its effect on built obstacles.
TEST_F(ObstacleTest, LevelThreeTutorialHighlightsTheOpponentsFirstObstacle)
{
    struct Case
    {
        int32_t index;
        bool playerTrack;
        int32_t level;
        bool flag;
        bool shown;
    };
    // The first row meets every condition; each of the others changes just one of them: the flag,
    // the level, the index or the track.
    const Case cases[] = {
        {0, false, 3, true, true},  {0, false, 3, false, false}, {0, false, 4, true, false},
        {1, false, 3, true, false}, {0, true, 3, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Obstacle::ShowsTutorial(c.index, c.playerTrack, c.level, c.flag), c.shown)
            << c.index << c.playerTrack << c.level << c.flag;

    Platform::GameObject& saved = Platform::GameObject::Create("Saved");
    saved.AddComponent<PlayDataSP>();
    // PlayDataSP::control is used right after this frame, so the component has to be up by then.
    Frame();
    PlayDataSP::control->level = 3;
    RemoteConfigLoader::ABTestingConfig.fixChurnLvl3and6 = true;
    // Both obstacles stand on the opponent's track and differ only in their index, so the index
    // alone decides which one is highlighted.
    CountingObstacle& first = Build(0, false);
    CountingObstacle& second = Build(1, false);
    Frame();
    for (const auto& t : first.Targets())
    {
        EXPECT_EQ(t->GetGameObject().GetComponent<Platform::Animator>()->CurrentStateName(0),
                  "Target_Tutorial");
        // The highlight is only an animation: the target's own state stays Idle.
        EXPECT_EQ(t->State(), TargetState::Idle);
    }
    for (const auto& t : second.Targets())
        EXPECT_EQ(t->GetGameObject().GetComponent<Platform::Animator>()->CurrentStateName(0), "Target_idle");
}

// Build makes the obstacle for the opponent's track on purpose, so the move can't depend on
// playerTrack. Shared takes x from -2.4 to 0.7 and Solo keeps -2.4; y and z stay as they were in
// both cases.
TEST_F(ObstacleTest, ASharedObstacleGoesToThePlayerTracksXWhicheverTrackItWasMadeFor)
{
    for (ObstacleType type : {ObstacleType::Shared, ObstacleType::Solo})
    {
        CountingObstacle& obstacle = Build(2, false);
        obstacle.ObstacleType = type;
        obstacle.GetTransform().SetPosition(Platform::Vector3(-2.4f, 0.5f, 40.f));
        obstacle.CentreOnPlayerTrack(0.7f);
        const Platform::Vector3 p = obstacle.GetTransform().Position();
        EXPECT_FLOAT_EQ(p.x, type == ObstacleType::Shared ? 0.7f : -2.4f);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_FLOAT_EQ(p.z, 40.f);
    }
}
