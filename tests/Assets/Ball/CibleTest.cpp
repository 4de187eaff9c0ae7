#include "Assets/scripts/Ball/Cible.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Vector3;

namespace
{
std::vector<std::string> g_order;

struct ListeningObstacle : Obstacle
{
    std::vector<HitInfo> hits;
    void OnTargetHit(const HitInfo& hit) override
    {
        hits.push_back(hit);
        g_order.push_back("obstacle");
    }
};

struct GlobalListener
{
    std::vector<HitInfo> hits;
    void OnHit(const HitInfo& hit)
    {
        hits.push_back(hit);
        g_order.push_back("global");
    }
};

std::shared_ptr<const Platform::AnimatorController> TargetController()
{
    auto c = std::make_shared<Platform::AnimatorController>();
    Platform::AnimatorLayer& layer = c->AddLayer("Base");
    for (const char* s :
         {"Target_idle", "Target_bump", "Target_Targeted", "Target_Tutorial", "Target_TutorialNoTarget"})
        layer.AddState(s, 1.f);
    c->AddTrigger("bump");
    return c;
}

class CibleTest : public ::testing::Test, public GameTestWorld
{
protected:
    using GameTestWorld::Run;

    CibleTest()
    {
        world->AddSystem<Platform::TweenSystem>();
        world->AddSystem<Platform::AnimationSystem>();
        Cible::OnAnyTargetHit.Add(&listener, &GlobalListener::OnHit);
        g_order.clear();
    }
    ~CibleTest() override { Cible::OnAnyTargetHit.Remove(&listener, &GlobalListener::OnHit); }

    /// An obstacle at the origin with one target at (0, 1, 0) whose perfect point is its own.
    Cible& Target(ListeningObstacle*& owner)
    {
        world->BeginConstruction();
        Platform::GameObject& root = Platform::GameObject::Create("Obstacle");
        owner = &root.AddComponent<ListeningObstacle>();
        Platform::GameObject& t = Platform::GameObject::Create("Cible", &root.GetTransform());
        t.GetTransform().SetLocalPosition(Vector3(0.f, 1.f, 0.f));
        t.AddComponent<Platform::Animator>(TargetController());
        Platform::GameObject& visual = Platform::GameObject::Create("Center", &t.GetTransform());
        Cible& target = t.AddComponent<Cible>();
        target.m_CenterVisual = Platform::Handle<Platform::Transform>(&visual.GetTransform());
        target.m_CibleColor.push_back(
            Platform::Handle<Platform::MeshRenderer>(&t.AddComponent<Platform::MeshRenderer>()));
        world->EndConstruction();
        return target;
    }

    GlobalListener listener;
};
} // namespace

TEST_F(CibleTest, PerfectHitRule)
{
    struct Case
    {
        bool easierPerfect;
        const char* tag;
        Vector3 offset; // contact point minus perfect point
        bool perfect;
        int team;
    };
    const Case cases[] = {
        {false, "ball_player", {0.f, 0.f, 0.f}, true, 1},
        {false, "ball_player", {0.0999f, 0.f, 0.f}, true, 1},
        {false, "ball_player", {0.1f, 0.f, 0.f}, false, 1},
        {false, "ball_player", {0.06f, 0.06f, 0.f}, true, 1},
        {false, "ball_player", {0.075f, 0.075f, 0.f}, false, 1},
        {false, "ball_player", {0.f, 0.f, 5.f}, true, 1}, // depth along Z never counts
        {false, "ball_opponent", {0.f, 0.f, 0.f}, false, 0},
        {true, "ball_player", {0.25f, 0.f, 0.f}, true, 1},
        {true, "ball_player", {0.3f, 0.f, 0.f}, false, 1},
        {true, "ball_opponent", {0.f, 0.f, 0.f}, false, 0},
    };
    for (const Case& c : cases)
    {
        RemoteConfigLoader::ABTestingConfig.easierPerfect = c.easierPerfect;
        ListeningObstacle* owner = nullptr;
        Cible& target = Target(owner);
        target.Hit(c.tag, target.PerfectPoint() + c.offset);
        ASSERT_EQ(listener.hits.size(), 1u);
        EXPECT_EQ(listener.hits[0].m_IsPerfectHit, c.perfect)
            << c.tag << " " << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(listener.hits[0].m_Team, c.team) << c.tag;
        EXPECT_EQ(listener.hits[0].m_Target, &target);
        listener.hits.clear();
        world->DestroyImmediate(&owner->GetGameObject());
    }
}

TEST_F(CibleTest, TheRadiusAndTheBullsEyeFollowTheEasierPerfectFlag)
{
    ListeningObstacle* owner = nullptr;
    Cible& small = Target(owner);
    EXPECT_FLOAT_EQ(small.m_PerfectRadius, 0.1f);
    EXPECT_EQ(small.m_CenterVisual->LocalScale(), Vector3(0.5f, 0.26f, 0.5f));
    small.ActivateEasierPerfect();
    EXPECT_FLOAT_EQ(small.m_PerfectRadius, 0.3f);
    EXPECT_EQ(small.m_CenterVisual->LocalScale(), Vector3(0.5f, 0.26f, 0.5f));

    RemoteConfigLoader::ABTestingConfig.easierPerfect = true;
    Cible& easy = Target(owner);
    EXPECT_FLOAT_EQ(easy.m_PerfectRadius, 0.3f);
    EXPECT_EQ(easy.m_CenterVisual->LocalScale(), Vector3(1.f));
}

TEST_F(CibleTest, TheObstacleHearsAHitBeforeTheGameAndOnlyBallsCount)
{
    ListeningObstacle* owner = nullptr;
    Cible& target = Target(owner);
    EXPECT_EQ(target.Obstacle(), owner);
    target.Hit("ball_player", target.PerfectPoint());
    EXPECT_EQ(g_order, (std::vector<std::string>{"obstacle", "global"}));
    target.Hit("player", target.PerfectPoint());
    target.Hit("Untagged", target.PerfectPoint());
    EXPECT_EQ(owner->hits.size(), 1u);
    target.isInactive = true;
    target.Hit("ball_player", target.PerfectPoint());
    EXPECT_EQ(owner->hits.size(), 1u);
    EXPECT_EQ(listener.hits.size(), 1u);
    // Every further ball on a live target makes a full report.
    target.isInactive = false;
    target.Hit("ball_opponent", target.PerfectPoint());
    target.Hit("ball_opponent", target.PerfectPoint());
    EXPECT_EQ(owner->hits.size(), 3u);
    EXPECT_EQ(listener.hits.size(), 3u);
}

TEST_F(CibleTest, StatesShowTheirAnimationAndColoursGoToTheTargetsOwnMaterial)
{
    ListeningObstacle* owner = nullptr;
    Cible& target = Target(owner);
    Frame();
    Platform::Animator& animator = *target.GetGameObject().GetComponent<Platform::Animator>();
    EXPECT_EQ(target.State(), TargetState::Idle);
    target.SetState(TargetState::Targeted);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Targeted");
    target.SetAnimationTo(TargetState::Tutorial);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Tutorial");
    EXPECT_EQ(target.State(), TargetState::Targeted);
    // The same value again replays nothing.
    target.SetState(TargetState::Targeted);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Tutorial");
    target.m_drawAiming = false;
    target.SetState(TargetState::Idle);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Tutorial");

    Platform::MeshRenderer& ring = *target.m_CibleColor[0].Get();
    const auto shared = ring.SharedMaterial();
    target.SetColorTo(Platform::Color{1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(ring.GetMaterial().GetMainColor(), (Platform::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_NE(shared->GetMainColor(), (Platform::Color{1.f, 0.f, 0.f, 1.f}));
}

TEST_F(CibleTest, DestroyDeactivatesTheTargetAfterItsDelay)
{
    ListeningObstacle* owner = nullptr;
    Cible& target = Target(owner);
    target.Destroy(0.2f);
    Run(0.15);
    EXPECT_TRUE(target.GetGameObject().ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(target.GetGameObject().ActiveSelf());
}
