#include "Assets/scripts/Obstacles/CanonBlast.h"
#include "ObstacleFixture.h"

#include "Assets/Content/HazardTemplates.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Component.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"

#include <vector>

namespace
{
// The runners' own reaction to a hazard ball: touched with the push they took and the obstacle
// found among the ball's ancestors.
class CanonBlastTest : public ObstacleFixture
{
protected:
    CanonBlastTest() { RemoteConfigLoader::VisualConfig.Ragdoll = false; }

    std::vector<Platform::GameObject*> Balls() const
    {
        std::vector<Platform::GameObject*> balls;
        for (Platform::Rigidbody* body : world->FindObjectsOfType<Platform::Rigidbody>())
            if (body->GetGameObject().Name() == HazardTemplates::CanonBall)
                balls.push_back(&body->GetGameObject());
        return balls;
    }
    static const std::shared_ptr<Platform::Material>& Band(const CanonBlast& canon)
    {
        return canon.mR.front().Get()->SharedMaterials()[1];
    }
};
} // namespace

TEST_F(CanonBlastTest, AHitFiresItsVolleysAndIsIgnoredUntilTheCoolDownEnds)
{
    {
        // Before its first frame the cannon is not ready yet.
        Platform::GameObject& early = *Platform::Templates::Instantiate(
            "Canon_Player", Platform::Vector3(50.f, 0.f, 0.f), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        const CanonBlast& fresh = *early.GetComponent<CanonBlast>();
        HitTarget(fresh);
        EXPECT_FALSE(fresh.ObstacleActivated);
        EXPECT_TRUE(Balls().empty());
        world->Destroy(&early);
        Frame();
    }
    CanonBlast& canon = Place<CanonBlast>("Canon_Player");
    ASSERT_EQ(canon.m_maxShoot, 3);
    EXPECT_LT(canon.CurrentTime(), 0.f); // ready after its first frame
    EXPECT_FALSE(canon.Enabled());
    EXPECT_EQ(Band(canon), canon.doorMat[1]);
    const auto body = canon.mR.front().Get()->SharedMaterials()[0];

    HitTarget(canon);
    EXPECT_TRUE(canon.ObstacleActivated);
    EXPECT_TRUE(canon.Enabled());
    EXPECT_EQ(Band(canon), canon.doorMat[0]);
    EXPECT_EQ(canon.mR.front().Get()->SharedMaterials()[0], body); // only the band changes
    EXPECT_EQ(Balls().size(), 1u);
    Run(0.5);
    HitTarget(canon); // cooling down: ignored
    Run(0.6);
    EXPECT_EQ(Balls().size(), 3u); // one volley every half second, no more

    Run(1.95); // 3.05 s after the hit
    EXPECT_FALSE(canon.ObstacleActivated);
    EXPECT_FALSE(canon.Enabled());
    EXPECT_EQ(Band(canon), canon.doorMat[1]);
    EXPECT_TRUE(Balls().empty());
    HitTarget(canon);
    EXPECT_TRUE(canon.ObstacleActivated);
    EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(CanonBlastTest, TwoMuzzlesFireTogetherAndEachBallFliesFreeForTwoSeconds)
{
    CanonBlast& canon = Place<CanonBlast>("Canon_Player");
    Platform::Transform& first = *canon.m_spawnsPosition.front().Get();
    Platform::GameObject& second = Platform::GameObject::Create("Spawn", &first);
    second.GetTransform().SetLocalPosition(Platform::Vector3(0.8f, 0.f, 0.f));
    canon.m_spawnsPosition.push_back(Platform::Handle<Platform::Transform>(&second.GetTransform()));
    canon.m_maxShoot = 1;

    HitTarget(canon);
    const std::vector<Platform::GameObject*> balls = Balls();
    ASSERT_EQ(balls.size(), 2u);
    for (Platform::GameObject* ball : balls)
    {
        EXPECT_EQ(ball->GetTransform().Parent(), &canon.GetTransform());
        EXPECT_EQ(ball->GetTransform().Rotation(), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    }
    EXPECT_NEAR(glm::distance(balls[0]->GetTransform().Position(), first.Position()), 0.f, 1e-4f);
    Frame();
    for (Platform::GameObject* ball : balls)
    {
        const Platform::Vector3 v = ball->GetComponent<Platform::Rigidbody>()->Velocity();
        EXPECT_NEAR(glm::length(v), canon.m_speed, 0.3f);
        EXPECT_GT(glm::dot(glm::normalize(v), first.Forward()), 0.99f);
    }
    Run(1.9);
    EXPECT_EQ(Balls().size(), 2u);
    Run(0.15);
    EXPECT_TRUE(Balls().empty());
}

// A ball flies under its cannon, so the player's runner it strikes finds the cannon among the
// ball's ancestors and takes its own stun and immunity rather than the default ones.
TEST_F(CanonBlastTest, ARunnerStruckByACannonBallTakesTheCannonsDurations)
{
    data->StunDuration.CanonBlast = 1.6f;
    data->StunDuration.Default = 0.4f;
    data->InvulnerabilityDuration.CanonBlast = 2.4f;
    data->InvulnerabilityDuration.Default = 0.1f;
    std::vector<float> stuns;
    auto entry = Platform::Delegate<const Racer&, const Obstacle*, float>::Entry(
        &stuns, [&](const Racer&, const Obstacle*, float s) { stuns.push_back(s); });
    Obstacle::OnAnyStun.Add(entry);
    CanonBlast& canon = Place<CanonBlast>("Canon_Player");
    Racer& racer = Runner(2.f);
    racer.SetRun(false, true); // stands in the line of fire

    HitTarget(canon);
    ASSERT_TRUE(RunUntil([&] { return racer.IsDizzy(); }, 1.5));
    EXPECT_EQ(stuns, std::vector<float>{1.6f});
    EXPECT_TRUE(racer.IsInvulnerable());
    Run(2.0);
    EXPECT_TRUE(racer.IsInvulnerable()); // the cannon's 2.4 s, not the default 0.1 s
    Run(0.6);
    EXPECT_FALSE(racer.IsInvulnerable());
    Obstacle::OnAnyStun.Remove(entry);
}
