#include "Assets/scripts/Obstacles/Crane.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/Chain.h"
#include "Assets/scripts/Obstacles/ChainBall.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"

#include <optional>

namespace
{
class CraneTest : public ObstacleFixture
{
protected:
    /// The crane as the level generator leaves it: placed, then Init.
    Crane& PlaceCrane()
    {
        Crane& crane = Place<Crane>("Crane_Player");
        crane.Init();
        return crane;
    }
    static bool Held(const Chain& chain)
    {
        for (const auto& link : chain.Links())
            if (!link.Get()->IsKinematic())
                return false;
        return true;
    }
    /// Every link is held and back at its rest pose.
    static bool AtRest(const Crane& crane)
    {
        for (const auto& handle : crane.Chains())
        {
            const Chain& chain = *handle.Get();
            if (!Held(chain))
                return false;
            for (size_t i = 0; i < chain.Links().size(); ++i)
            {
                const Platform::Transform& t = chain.Links()[i].Get()->GetTransform();
                if (glm::distance(t.LocalPosition(), chain.RestPose()[i].Position) > 1e-3f ||
                    std::abs(glm::dot(t.LocalRotation(), chain.RestPose()[i].Rotation)) < 0.9999f)
                    return false;
            }
        }
        return true;
    }
    static float BallY(const Crane& crane)
    {
        return crane.Chains()[1].Get()->Ball()->GetTransform().Position().y;
    }
};
} // namespace

TEST_F(CraneTest, InitHoldsEveryChainWithItsBallAndRecordsTheRestPose)
{
    Crane& crane = PlaceCrane();
    ASSERT_EQ(crane.Chains().size(), 3u);
    for (const auto& handle : crane.Chains())
    {
        const Chain& chain = *handle.Get();
        ASSERT_NE(chain.Ball(), nullptr);
        // The links, then the ball's own body, all held by code.
        EXPECT_EQ(chain.Links().back().Get(), chain.Ball()->GetRigidbody());
        EXPECT_EQ(chain.RestPose().size(), chain.Links().size());
        EXPECT_TRUE(Held(chain));
        EXPECT_EQ(chain.Ball()->GetGameObject().Tag(), "killer_crane");
        // A runner the ball strikes finds the crane among the ball's ancestors.
        EXPECT_EQ(chain.Ball()->GetGameObject().GetComponentInParent<Obstacle>(), &crane);
    }
    EXPECT_FALSE(crane.ObstacleActivated);
    Run(1.0);
    EXPECT_TRUE(AtRest(crane));
    EXPECT_GT(BallY(crane), 3.f); // wound up above the runners
}

TEST_F(CraneTest, AHitDropsTheBallsToSwingThroughTheRunnersAndTheWindUpTakesHalfASecond)
{
    Crane& crane = PlaceCrane();
    HitTarget(crane);
    EXPECT_TRUE(crane.ObstacleActivated);
    EXPECT_EQ(crane.mR.front().Get()->SharedMaterial(), crane.doorMat[0]);
    for (const auto& chain : crane.Chains())
        for (const auto& link : chain.Get()->Links())
            EXPECT_FALSE(link.Get()->IsKinematic());
    float lowest = BallY(crane);
    for (int i = 0; i < 75; ++i)
    {
        Frame();
        lowest = std::min(lowest, BallY(crane));
    }
    EXPECT_LT(lowest, 1.5f);  // down at a runner's chest
    EXPECT_GT(lowest, 0.45f); // still clear of the floor (ball radius 0.5)

    HitTarget(crane); // winds up
    EXPECT_FALSE(crane.ObstacleActivated);
    EXPECT_EQ(crane.mR.front().Get()->SharedMaterial(), crane.doorMat[1]);
    Run(0.3);
    EXPECT_FALSE(AtRest(crane));
    Run(0.25);
    EXPECT_TRUE(AtRest(crane));
}

TEST_F(CraneTest, ADroppedCraneWindsUpBySelfAfterSevenSecondsUnlessAHitDidItFirst)
{
    struct Case
    {
        std::optional<double> secondHit;
    };
    for (const Case& c : {Case{std::nullopt}, Case{3.0}})
    {
        SCOPED_TRACE(c.secondHit ? "hit at 3 s" : "not hit again");
        Crane& crane = PlaceCrane();
        HitTarget(crane);
        if (c.secondHit)
        {
            Run(*c.secondHit);
            EXPECT_TRUE(crane.ObstacleActivated);
            HitTarget(crane);
            EXPECT_FALSE(crane.ObstacleActivated);
            Run(6.9 - *c.secondHit);
            EXPECT_FALSE(crane.ObstacleActivated);
        }
        else
        {
            Run(6.9);
            EXPECT_TRUE(crane.ObstacleActivated);
        }
        Run(0.2); // past 7 s: the self-reset, or nothing when it was cancelled
        EXPECT_FALSE(crane.ObstacleActivated);
        Run(0.5);
        EXPECT_TRUE(AtRest(crane));
        world->Destroy(&crane.GetGameObject());
        Frame();
    }
}

TEST_F(CraneTest, ABallTouchingARunnerWindsTheCraneUpSevenTenthsOfASecondLater)
{
    Crane& crane = PlaceCrane();
    Racer& racer = Runner(-40.f);
    Platform::GameObject& crate = Platform::GameObject::Create("Crate");
    crate.GetTransform().SetPosition(Platform::Vector3(40.f, 0.f, 0.f));
    Platform::Collider& box = crate.AddComponent<Platform::BoxCollider>();
    HitTarget(crane);
    ChainBall& ball = *crane.Chains()[0].Get()->Ball();
    auto touch = [](Platform::Collider& other)
    { return Platform::Collision(other, {}, Platform::Vector3(0.f), Platform::Vector3(0.f)); };

    ball.OnCollisionEnter(touch(box)); // not a runner: nothing
    ball.OnCollisionEnter(touch(*racer.GetGameObject().GetComponent<Platform::Collider>()));
    Run(0.6);
    EXPECT_TRUE(crane.ObstacleActivated);
    Run(0.3);
    EXPECT_FALSE(crane.ObstacleActivated);
    Run(0.5);
    EXPECT_TRUE(AtRest(crane));
}

// The chains swing along their own track: a dropped ball strikes a runner standing under it,
// which winds the crane up, and never reaches the runner on the other track.
TEST_F(CraneTest, ADroppedBallStrikesARunnerUnderItButNeverTheOneOnTheOtherTrack)
{
    struct Case
    {
        float x;
        bool struck;
    };
    for (const Case& c : {Case{0.f, true}, Case{-2.4f, false}})
    {
        SCOPED_TRACE(c.x);
        Crane& crane = PlaceCrane();
        Racer& racer = Runner(0.f, c.x); // under the middle chain, or beside it
        racer.SetRun(false, true);
        HitTarget(crane);
        Run(2.5);
        EXPECT_EQ(crane.ObstacleActivated, !c.struck);
        world->Destroy(&crane.GetGameObject());
        world->Destroy(&racer.GetGameObject());
        Frame();
    }
}
