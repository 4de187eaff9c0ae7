/*
 * Breaks a glass tank in two ways, by a ball contact handed straight to its glass collider and by
 * a hit on its target, then checks what the balls it holds do to a runner. The contacts are built
 * by hand, so the outcome depends on the tag of the touching object and on how many contacts come
 * how close together. The tests step the world between actions because falling, fading and the
 * wearing off of contacts all need simulated time.
 */
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/GlassReservoir_Collider.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/MeshRenderer.h"

#include <vector>

namespace
{
class GlassReservoirTest : public ObstacleFixture
{
protected:
    GlassReservoirTest()
    {
        // The component is added before hapticsOn is written through PlayDataSP::control. Haptics
        // are on so that a missing pulse in a case comes from the kind of ball and not from the
        // setting.
        Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        PlayDataSP::control->hapticsOn = true;
        RemoteConfigLoader::VisualConfig.Ragdoll = false;
    }

    // Filters by tag because the broken pieces carry rigidbodies too and sit under the same
    // object. The pointers are borrowed from the reservoir's children, so they must not be used
    // once it is destroyed.
    static std::vector<Platform::Rigidbody*> LooseBalls(const GlassReservoir& reservoir)
    {
        std::vector<Platform::Rigidbody*> balls;
        for (Platform::Rigidbody* body :
             reservoir.GetGameObject().GetComponentsInChildren<Platform::Rigidbody>())
            if (body->GetGameObject().CompareTag("ball_reservoir"))
                balls.push_back(body);
        return balls;
    }

    // The contact has no points and a zero relative velocity, so whatever reacts to it cannot be
    // reacting to the speed of impact.
    static Platform::Collision Touch(Platform::Collider& collider)
    {
        return Platform::Collision(collider, {}, Platform::Vector3(0.f), Platform::Vector3(0.f));
    }
};
} // namespace

TEST_F(GlassReservoirTest, AnyThrownBallTouchingTheTankShattersItEvenSlowly)
{
    struct Case
    {
        const char* tag;
        bool breaks;
        bool haptic;
    };
    // Both thrown tags break the tank, but only the player's ball gives a haptic pulse. The tank's
    // own balls lie against the glass from the start, so their tag must not break it.
    const Case cases[] = {
        {"ball_player", true, true}, {"ball_opponent", true, false}, {"ball_reservoir", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tag);
        GlassReservoir& reservoir = Place<GlassReservoir>("GlassReservoir_Player");
        EXPECT_FALSE(reservoir.ObstacleActivated);
        EXPECT_FALSE(reservoir.HasPerfectHit());
        // The list outlives each pass: the pulse left by the ball_player case would otherwise fail
        // the ball_opponent case, which expects none.
        haptics.clear();
        Platform::GameObject& ball = Platform::GameObject::Create("Ball");
        ball.SetTag(c.tag);
        // Far to the side, so the physics makes no contact of its own and the call below is the
        // single touch.
        ball.GetTransform().SetPosition(Platform::Vector3(40.f, 5.f, 0.f));
        Platform::SphereCollider& sphere = ball.AddComponent<Platform::SphereCollider>();
        ball.AddComponent<Platform::Rigidbody>().SetUseGravity(false); // at rest
        GlassReservoir_Collider* glass =
            reservoir.unbrokenReservoir.Get()->GetComponentInChildren<GlassReservoir_Collider>();
        ASSERT_NE(glass, nullptr);
        glass->OnCollisionEnter(Touch(sphere));
        EXPECT_EQ(reservoir.ObstacleBroken, c.breaks);
        EXPECT_EQ(reservoir.ObstacleActivated, c.breaks);
        EXPECT_EQ(haptics,
                  c.haptic ? std::vector<HapticKind>{HapticKind::MediumImpact} : std::vector<HapticKind>{});
        world->Destroy(&reservoir.GetGameObject());
        world->Destroy(&ball);
        Frame();
    }
}

TEST_F(GlassReservoirTest, ATargetHitReleasesTheBallsAndThrowsThePiecesOutwards)
{
    GlassReservoir& reservoir = Place<GlassReservoir>("GlassReservoir_Player");
    // Taken while the tank is intact; it later serves both as the height reference for the balls
    // and as the point the pieces must fly away from.
    const Platform::Vector3 centre = reservoir.brokenReservoir.Get()->GetTransform().Position();
    Run(1.0); // the balls rest in the intact tank
    const std::vector<Platform::Rigidbody*> balls = LooseBalls(reservoir);
    ASSERT_FALSE(balls.empty());
    for (Platform::Rigidbody* ball : balls)
        EXPECT_GT(ball->GetTransform().Position().y, centre.y - 0.8f);
    Cible* target = reservoir.Targets().front().Get();

    HitTarget(reservoir);
    EXPECT_TRUE(reservoir.ObstacleActivated);
    EXPECT_TRUE(reservoir.ObstacleBroken);
    EXPECT_FALSE(target->GetGameObject().ActiveSelf()); // it goes with its stick
    Platform::Transform& pieces = *reservoir.brokenReservoir.Get()->GetTransform().GetChild(0);
    ASSERT_GT(pieces.ChildCount(), 0u);
    for (Platform::Transform* piece : pieces.Children())
    {
        const Platform::Vector3 v = piece->GetGameObject().GetComponent<Platform::Rigidbody>()->Velocity();
        const Platform::MeshRenderer& renderer =
            *piece->GetGameObject().GetComponent<Platform::MeshRenderer>();
        const Platform::Mesh& mesh = *renderer.GetMesh();
        // The middle comes from the mesh bounds carried into world space, because a piece's own
        // origin need not lie inside its geometry.
        const Platform::Vector3 middle = piece->TransformPoint((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f);
        EXPECT_GT(glm::dot(v, middle - centre), 0.f); // flying away from the tank's centre
    }
    Run(1.0);
    EXPECT_FALSE(reservoir.brokenReservoir.Get()->ActiveSelf()); // faded and put away
    for (Platform::Rigidbody* ball : balls)
        EXPECT_LT(ball->GetTransform().Position().y, 1.5f); // down on the track
}

TEST_F(GlassReservoirTest, ItsBallsStunARunnerFromTheFourthContactWithinHalfASecondForTheReservoirsTime)
{
    // The two durations differ so that a recorded 2.5 proves the reservoir's value was used and
    // not the default 0.2.
    data->StunDuration.GlassBall = 2.5f;
    data->StunDuration.Default = 0.2f;
    GlassReservoir& reservoir = Place<GlassReservoir>("GlassReservoir_Player");
    std::vector<float> stuns;
    // The entry is kept in a variable so that the same one can be removed at the end. The callback
    // writes to a local vector, so it must not stay registered after the test returns.
    auto entry = Platform::Delegate<const Racer&, const Obstacle*, float>::Entry(
        &stuns, [&](const Racer&, const Obstacle*, float s) { stuns.push_back(s); });
    Obstacle::OnAnyStun.Add(entry);
    Racer& racer = Runner(-30.f);
    Platform::Collider& ball =
        *LooseBalls(reservoir).front()->GetGameObject().GetComponent<Platform::Collider>();
    struct Case
    {
        int contacts;
        double spacing;
        bool stunned;
    };
    // Three contacts at once are one too few. Four at 0.1 s put the last one 0.3 s after the
    // first, inside the half second. Four at 0.6 s spread over 1.8 s, and each gap alone is
    // already longer than the window.
    const Case cases[] = {{3, 0.0, false}, {4, 0.1, true}, {4, 0.6, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.contacts);
        stuns.clear();
        for (int i = 0; i < c.contacts; ++i)
        {
            racer.OnCollisionEnter(Touch(ball));
            // The wait also follows the last contact, so in the stunned case the check comes about
            // 0.1 s into a 2.5 s stun.
            Run(c.spacing);
        }
        EXPECT_EQ(racer.IsDizzy(), c.stunned);
        EXPECT_EQ(stuns, c.stunned ? std::vector<float>{2.5f} : std::vector<float>{});
        // Longer than the 2.5 s stun, so the next case starts from a free runner and a count of
        // zero.
        Run(3.0); // the count and any stun wear off
        EXPECT_FALSE(racer.IsDizzy());
        EXPECT_EQ(racer.nbTouches, 0);
    }
    Obstacle::OnAnyStun.Remove(entry);
}
