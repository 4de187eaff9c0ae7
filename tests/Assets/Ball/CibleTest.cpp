/*
 * Checks how a target turns a ball's touch into a hit report, a perfect or plain verdict, a sound
 * and an animation. The fixture builds an obstacle with one target as its child, and most tests
 * then call Hit directly with a tag and a contact point; one lets the physics deliver the contact
 * instead. A report goes first to the owning obstacle and then to the static OnAnyTargetHit event,
 * where the fixture's listener records it. Both recorders also write to one shared order log,
 * which is how their sequence can be compared.
 */
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Vector3;

namespace
{
// Shared by the obstacle and the global listener, since two separate hit lists could not show
// which was told first. The fixture's constructor empties it for each test.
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
    std::vector<Vector3> contacts; // read while the listeners run
    void OnHit(const HitInfo& hit)
    {
        hits.push_back(hit);
        // A report without collision data adds no contact, so this list can be shorter than hits.
        // The flight test compares the two sizes to show that each of its reports carried a
        // collision.
        if (hit.m_CollisionData)
            contacts.push_back(hit.m_CollisionData->GetContact(0).point);
        g_order.push_back("global");
    }
};

// Overrides the sound calls to note their names in call order, so a test can check both which
// sounds were asked for and that the perfect one comes last.
struct RecordingSound : SoundManager
{
    std::vector<std::string> played;
    void TargetPlayerTouched() override { played.push_back("player"); }
    void TargetOpponentTouched() override { played.push_back("opponent"); }
    void TargetSharedTouched() override { played.push_back("shared"); }
    void Perfect() override { played.push_back("perfect"); }
};

// Supplies the state names and the bump trigger that the target's animations go by, without any
// authored clips. The state names must match those the tests read back from the animator.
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
        // The event is static and outlives the fixture, while the listener is a member of it. The
        // destructor therefore has to remove this same pair, or the next hit would call into a
        // dead object.
        Cible::OnAnyTargetHit.Add(&listener, &GlobalListener::OnHit);
        g_order.clear();
    }
    ~CibleTest() override { Cible::OnAnyTargetHit.Remove(&listener, &GlobalListener::OnHit); }

    /// An obstacle at the origin with one target at (0, 1, 0) whose perfect point is its own.
    Cible& Target(ListeningObstacle*& owner)
    {
        // The centre visual and the ring are assigned before EndConstruction, so the target has
        // both when construction closes. Tests read its radius and the centre's scale right after
        // this method returns.
        world->BeginConstruction();
        Platform::GameObject& root = Platform::GameObject::Create("Obstacle");
        // Each call makes a new obstacle and overwrites the caller's pointer. A caller that still
        // needs the earlier obstacle must keep its own copy.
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
    // The radius is a strict limit: 0.0999 is perfect and 0.1 is not. Distance is measured round,
    // not per axis: (0.06, 0.06) is 0.085 away and counts, while (0.075, 0.075) is 0.106 away and
    // fails although each part is below 0.1. The easier flag moves the limit to 0.3, and an
    // opponent's ball is not perfect even at the exact centre.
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
        // Set before the target is built, because a new target takes its radius from this flag, as
        // the next test shows.
        RemoteConfigLoader::ABTestingConfig.easierPerfect = c.easierPerfect;
        ListeningObstacle* owner = nullptr;
        Cible& target = Target(owner);
        target.Hit(c.tag, target.PerfectPoint() + c.offset);
        ASSERT_EQ(listener.hits.size(), 1u);
        EXPECT_EQ(listener.hits[0].m_IsPerfectHit, c.perfect)
            << c.tag << " " << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(listener.hits[0].m_Team, c.team) << c.tag;
        EXPECT_EQ(listener.hits[0].m_Target, &target);
        // The listener lives through all the cases, so its list is emptied to keep hits[0] the
        // report of the current one.
        listener.hits.clear();
        // Destroying the obstacle's root takes its child target along, so the next case starts
        // with a fresh pair.
        world->DestroyImmediate(&owner->GetGameObject());
    }
}

TEST_F(CibleTest, TheRadiusAndTheBullsEyeFollowTheEasierPerfectFlag)
{
    ListeningObstacle* owner = nullptr;
    Cible& small = Target(owner);
    EXPECT_FLOAT_EQ(small.m_PerfectRadius, 0.1f);
    EXPECT_EQ(small.m_CenterVisual->LocalScale(), Vector3(0.5f, 0.26f, 0.5f));
    // Called on a finished target, this widens the radius alone; the centre visual keeps its small
    // scale. Only a target built with the flag on also gets the full-size centre, as checked
    // below.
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
    // Tags other than the two ball tags are ignored before anyone is told, so the obstacle's count
    // stays at the one report made above.
    target.Hit("player", target.PerfectPoint());
    target.Hit("Untagged", target.PerfectPoint());
    EXPECT_EQ(owner->hits.size(), 1u);
    target.isInactive = true;
    target.Hit("ball_player", target.PerfectPoint());
    EXPECT_EQ(owner->hits.size(), 1u);
    EXPECT_EQ(listener.hits.size(), 1u);
    // Every further ball on a live target makes a full report.
    target.isInactive = false;
    // Two more reports on top of the first make three. Hits are not limited to one per target, so
    // repeated contacts have to be handled by whoever listens.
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
    // This plays an animation without changing the logical state, which is why State still answers
    // Targeted. The mismatch then proves the next step: had setting Targeted again replayed its
    // animation, the animator would have left Target_Tutorial.
    target.SetAnimationTo(TargetState::Tutorial);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Tutorial");
    EXPECT_EQ(target.State(), TargetState::Targeted);
    // The same value again replays nothing.
    target.SetState(TargetState::Targeted);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Tutorial");
    // With aiming display off, a change of state no longer reaches the animator, so the tutorial
    // animation stays.
    target.m_drawAiming = false;
    target.SetState(TargetState::Idle);
    EXPECT_EQ(animator.CurrentStateName(0), "Target_Tutorial");

    Platform::MeshRenderer& ring = *target.m_CibleColor[0].Get();
    // Taken before colouring, so that it still refers to the common material afterwards. Red must
    // show on the renderer's own material and not on this one, or every object sharing it would
    // change colour too.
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
    // At 0.15 seconds the 0.2 delay is still running; the next run brings the total to 0.35. The
    // target is switched off rather than removed, so the reference can still be read.
    Run(0.15);
    EXPECT_TRUE(target.GetGameObject().ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(target.GetGameObject().ActiveSelf());
}

TEST_F(CibleTest, ABallFlyingIntoTheTargetReportsItsContact)
{
    world->AddSystem<Platform::PhysicsWorld>();
    ListeningObstacle* owner = nullptr;
    Cible& target = Target(owner);
    // The box is 0.1 deep around z = 0, so its near face lies at -0.05. The ball starts at z = -3
    // with radius 0.1 and has 2.85 units to cover, 0.285 seconds at speed 10. Without gravity it
    // stays at y = 1, the height of the perfect point.
    target.GetGameObject().AddComponent<Platform::BoxCollider>().SetSize(Vector3(1.f, 1.f, 0.1f));
    Platform::GameObject& ball = Platform::GameObject::Create("Ball");
    ball.SetTag("ball_player");
    ball.GetTransform().SetPosition(Vector3(0.f, 1.f, -3.f));
    ball.AddComponent<Platform::SphereCollider>().SetRadius(0.1f);
    Platform::Rigidbody& body = ball.AddComponent<Platform::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(0.f, 0.f, 10.f));
    Frames(40);
    ASSERT_GE(owner->hits.size(), 1u);
    ASSERT_EQ(listener.contacts.size(), listener.hits.size());
    EXPECT_EQ(listener.hits[0].m_Team, 1);
    // Straight at the centre: a perfect hit, the contact on the target's face.
    EXPECT_TRUE(listener.hits[0].m_IsPerfectHit);
    EXPECT_NEAR(listener.contacts[0].z, -0.05f, 0.06f);
}

TEST_F(CibleTest, OneTargetSoundByTheObstaclesTrackAndThePerfectSound)
{
    RecordingSound& sound = Platform::GameObject::Create("Sound").AddComponent<RecordingSound>();
    struct Case
    {
        ObstacleType type;
        bool playerTrack;
        bool perfect;
        std::vector<std::string> played;
    };
    // A shared obstacle has its own sound whatever the track, while a solo one goes by
    // playerTrack. The ball does not decide: every case throws a player's ball, yet the second
    // expects the opponent sound. A perfect hit adds its sound after the target's.
    const Case cases[] = {
        {ObstacleType::Solo, true, false, {"player"}},
        {ObstacleType::Solo, false, false, {"opponent"}},
        {ObstacleType::Shared, false, false, {"shared"}},
        {ObstacleType::Shared, true, true, {"shared", "perfect"}},
        {ObstacleType::Solo, true, true, {"player", "perfect"}},
    };
    for (const Case& c : cases)
    {
        ListeningObstacle* owner = nullptr;
        Cible& target = Target(owner);
        owner->ObstacleType = c.type;
        owner->playerTrack = c.playerTrack;
        sound.played.clear();
        // An offset of 0.2 lies outside the normal radius of 0.1, so it is a plain hit; with no
        // offset the hit is perfect.
        target.Hit("ball_player", target.PerfectPoint() + Vector3(c.perfect ? 0.f : 0.2f, 0.f, 0.f));
        EXPECT_EQ(sound.played, c.played) << int(c.type) << c.playerTrack << c.perfect;
        world->DestroyImmediate(&owner->GetGameObject());
    }
    // A target of no obstacle plays nothing, perfect or not, and still reports.
    Platform::GameObject& own = Platform::GameObject::Create("OpponentTarget");
    // This target has no obstacle above it and no centre visual or rings assigned, so Hit has to
    // cope with all of them absent.
    Cible& lone = own.AddComponent<Cible>();
    sound.played.clear();
    lone.Hit("ball_player", lone.PerfectPoint());
    EXPECT_TRUE(sound.played.empty());
    // Reports from the earlier cases are still in the list, so the newest one is read from its
    // end.
    EXPECT_TRUE(listener.hits.back().m_IsPerfectHit);
}
