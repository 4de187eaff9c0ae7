/*
 * Exercises what obstacles share through the Obstacle base: durations per kind, links to targets,
 * colours, the tutorial highlight and the move to the player's track. A minimal subclass stands in
 * for a real kind, and Build assembles it in code with its targets, panel and materials instead of
 * loading a template. Static helpers are tested with tables of cases, the rest on built obstacles
 * whose state is read back after a call or a frame.
 */
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Only counts the hits that reach it, which is enough to prove that a target is linked to its
// obstacle.
struct CountingObstacle : Obstacle
{
    int hits = 0;
    void OnTargetHit(const HitInfo&) override { ++hits; }
};

// Holds the two states that the tutorial test tells apart by name, plus the bump trigger.
// Target_idle is added first, and it is the state expected on targets without a highlight.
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
    ObstacleTest() { world->AddSystem<Platform::AnimationSystem>(); }

    /// An obstacle with two live targets and one on an inactive child.
    CountingObstacle& Build(int32_t index = 0, bool playerTrack = true)
    {
        // The whole tree, including the index, the track and the inactive child, is put together
        // before EndConstruction, so set anything the obstacle needs at start-up inside this pair
        // of calls.
        world->BeginConstruction();
        Platform::GameObject& root = Platform::GameObject::Create("Door");
        CountingObstacle& obstacle = root.AddComponent<CountingObstacle>();
        obstacle.SetIndex(index);
        obstacle.playerTrack = playerTrack;
        for (const char* name : {"Cible", "Cible (1)", "Hidden"})
        {
            Platform::GameObject& t = Platform::GameObject::Create(name, &root.GetTransform());
            t.AddComponent<Platform::Animator>(TargetController());
            Cible& target = t.AddComponent<Cible>();
            target.m_CibleColor.push_back(
                Platform::Handle<Platform::MeshRenderer>(&t.AddComponent<Platform::MeshRenderer>()));
            // Switched off before construction ends; the link test relies on this target being
            // left out of Targets().
            if (std::string(name) == "Hidden")
                t.SetActive(false);
        }
        Platform::GameObject& panel = Platform::GameObject::Create("Panel", &root.GetTransform());
        obstacle.mR.push_back(
            Platform::Handle<Platform::MeshRenderer>(&panel.AddComponent<Platform::MeshRenderer>()));
        // The order matters: SetColors picks index 0 for an activated obstacle and index 1 for a
        // deactivated one.
        obstacle.doorMat = {
            Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Closed"),
            Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Open")};
        world->EndConstruction();
        return obstacle;
    }
};
} // namespace

TEST_F(ObstacleTest, DurationsPerKindComeFromTheirOwnEntries)
{
    Game::Data::MovementData data;
    // Each entry gets a value of its own, 10 plus its position, so a kind that reads the wrong
    // entry shows up as a wrong number. Door is at position 3 and must give 13; Ball, at position
    // 1, holds 11, which no case expects.
    float* stun[] = {
        &data.StunDuration.Default, &data.StunDuration.Ball,         &data.StunDuration.Bridge,
        &data.StunDuration.Door,    &data.StunDuration.ConveyorBelt, &data.StunDuration.Hammer,
        &data.StunDuration.Crane,   &data.StunDuration.GlassWall,    &data.StunDuration.GlassBall,
        &data.StunDuration.Bouee,   &data.StunDuration.Jumper,       &data.StunDuration.CanonBlast};
    for (size_t i = 0; i < std::size(stun); ++i)
        *stun[i] = 10.f + float(i);
    // Only Door is changed here, so the 1 expected for Hammer and the 0 for the base further down
    // are the defaults of Invulnerability. Changing those defaults means changing these checks.
    data.InvulnerabilityDuration = Game::Data::Invulnerability();
    data.InvulnerabilityDuration.Door = 7.f;
    struct Case
    {
        EObstacle kind;
        float stun;
    };
    const Case cases[] = {
        {EObstacle::BRIDGE, 12.f},      {EObstacle::DOOR, 13.f},  {EObstacle::CONVEYOR_BELT, 14.f},
        {EObstacle::HAMMER, 15.f},      {EObstacle::CRANE, 16.f}, {EObstacle::GLASS_WALL, 17.f},
        {EObstacle::GLASS_BALL, 18.f},  {EObstacle::BOUEE, 19.f}, {EObstacle::JUMPER, 20.f},
        {EObstacle::CANON_BLAST, 21.f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Obstacle::DurationOfKind(data.StunDuration, c.kind), c.stun) << EObstacleName(c.kind);
    EXPECT_EQ(Obstacle::DurationOfKind(data.InvulnerabilityDuration, EObstacle::DOOR), 7.f);
    EXPECT_EQ(Obstacle::DurationOfKind(data.InvulnerabilityDuration, EObstacle::HAMMER), 1.f);

    // The base (walls, bumper tracks) reads Default in both tables, never Ball.
    CountingObstacle& base = Build();
    // 10 is the Default entry; 11 would mean that the base had read Ball.
    EXPECT_EQ(base.GetDizzyTime(data), 10.f);
    EXPECT_EQ(base.GetInvulnerabilityTime(data), 0.f);
}

TEST_F(ObstacleTest, LinksItsLiveTargetsAndUnlinksThemWhenDestroyed)
{
    CountingObstacle& obstacle = Build();
    ASSERT_EQ(obstacle.Targets().size(), 2u);
    // One hit on each of the two live targets must bring the count to exactly 2; a target linked
    // twice would push it higher.
    for (const auto& t : obstacle.Targets())
    {
        EXPECT_EQ(t->Obstacle(), &obstacle);
        t->Hit("ball_player", t->PerfectPoint());
    }
    EXPECT_EQ(obstacle.hits, 2);
    Cible* hidden =
        obstacle.GetGameObject().GetTransform().Find("Hidden")->GetGameObject().GetComponent<Cible>();
    EXPECT_EQ(hidden->Obstacle(), nullptr);
    EXPECT_TRUE(hidden->OnTargetHit.Empty());

    // Both ways a target and its obstacle can part are covered. The survivor is moved out of the
    // hierarchy so that it outlives the obstacle, while the other target is destroyed first, so
    // the obstacle has to unlink with one of its targets already gone. The pointer is fetched
    // beforehand because the obstacle can't be asked for it afterwards.
    Cible* survivor = obstacle.Targets()[1].Get();
    survivor->GetTransform().SetParent(nullptr);
    world->DestroyImmediate(&obstacle.Targets()[0]->GetGameObject());
    world->DestroyImmediate(&obstacle.GetGameObject());
    EXPECT_TRUE(survivor->OnTargetHit.Empty());
    survivor->Hit("ball_player", survivor->PerfectPoint()); // no dangling listener
}

TEST_F(ObstacleTest, ColoursFollowTheActivatedState)
{
    CountingObstacle& obstacle = Build();
    Platform::MeshRenderer& panel = *obstacle.mR[0].Get();
    const Platform::Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    for (bool activated : {true, false})
    {
        // Setting the flag is not relied on to recolour anything; SetColors is called after it.
        // Running true and then false also shows that the colours change back.
        obstacle.ObstacleActivated = activated;
        obstacle.SetColors();
        EXPECT_EQ(panel.SharedMaterial(), obstacle.doorMat[activated ? 0 : 1]);
        for (const auto& t : obstacle.Targets())
            EXPECT_EQ(t->m_CibleColor[0]->GetMaterial().GetMainColor(), activated ? red : green);
    }
}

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
    // The first row meets all four conditions: index 0, opponent's track, level 3 and the flag on.
    // Each other row breaks exactly one of them, so a condition that is ignored makes its own row
    // fail.
    const Case cases[] = {
        {0, false, 3, true, true},  {0, false, 3, false, false}, {0, false, 4, true, false},
        {1, false, 3, true, false}, {0, true, 3, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Obstacle::ShowsTutorial(c.index, c.playerTrack, c.level, c.flag), c.shown)
            << c.index << c.playerTrack << c.level << c.flag;

    Platform::GameObject& saved = Platform::GameObject::Create("Saved");
    saved.AddComponent<PlayDataSP>();
    Frame();
    // The level and the flag have to be in place before the obstacles are built and get their
    // first frame, since the highlight is expected right after it.
    PlayDataSP::control->level = 3;
    RemoteConfigLoader::ABTestingConfig.fixChurnLvl3and6 = true;
    CountingObstacle& first = Build(0, false);
    // Differs from the first obstacle only in its index, so its idle targets show that the
    // highlight stops at index 0.
    CountingObstacle& second = Build(1, false);
    Frame();
    for (const auto& t : first.Targets())
    {
        EXPECT_EQ(t->GetGameObject().GetComponent<Platform::Animator>()->CurrentStateName(0),
                  "Target_Tutorial");
        // The highlight is animation only: the target's own state stays Idle.
        EXPECT_EQ(t->State(), TargetState::Idle);
    }
    for (const auto& t : second.Targets())
        EXPECT_EQ(t->GetGameObject().GetComponent<Platform::Animator>()->CurrentStateName(0), "Target_idle");
}

TEST_F(ObstacleTest, ASharedObstacleGoesToThePlayerTracksXWhicheverTrackItWasMadeFor)
{
    for (ObstacleType type : {ObstacleType::Shared, ObstacleType::Solo})
    {
        // Both obstacles are made for the opponent's track, so only the type can explain the
        // different x: Shared moves from -2.4 to 0.7, Solo stays at -2.4. Height and distance
        // along the track must stay as they were in both cases.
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
