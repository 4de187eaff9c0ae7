/*
 * Checks that a floating buoy knocks a runner who touches it, unless the runner is immune, and
 * that the stun lasts for the buoy's own setting. One test hands a buoy made-up contacts so the
 * throw can be measured; the other lets a runner go through the moving buoys. Both read the stuns
 * collected from a static event.
 */
#include "Assets/scripts/Obstacles/LifeBuoy.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/LifeBuoy_Collision.h"
#include "Assets/scripts/Racers/RacerRagdoll.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

#include <vector>

namespace
{
class LifeBuoyTest : public ObstacleFixture
{
protected:
    // Registered in the constructor body, when the entry member already exists, and removed in the
    // destructor body, before it is destroyed.
    LifeBuoyTest() { Obstacle::OnAnyStun.Add(stunEntry); }
    ~LifeBuoyTest() override { Obstacle::OnAnyStun.Remove(stunEntry); }

    std::vector<float> stuns;
    Platform::Delegate<const Racer&, const Obstacle*, float>::Entry stunEntry =
        Platform::Delegate<const Racer&, const Obstacle*, float>::Entry(
            &stuns, [this](const Racer&, const Obstacle*, float s) { stuns.push_back(s); });
};
} // namespace

TEST_F(LifeBuoyTest, ABumpKnocksARunnerThatIsNotImmuneAwayAtTwiceTheSpeedTheyMet)
{
    data->StunDuration.Bouee = 0.8f;
    LifeBuoy& buoys = Place<LifeBuoy>("Bouee_Player");
    EXPECT_TRUE(buoys.Targets().empty()); // nothing to switch
    LifeBuoy_Collision& buoy = *buoys.GetGameObject().GetComponentInChildren<LifeBuoy_Collision>();
    // Stands in for anything that is not a runner; it sits far to the side and is shared by all
    // cases.
    Platform::GameObject& crate = Platform::GameObject::Create("Crate");
    crate.GetTransform().SetPosition(Platform::Vector3(40.f, 0.f, 0.f));
    Platform::Collider& box = crate.AddComponent<Platform::BoxCollider>();
    // Twice this speed is 1.0, so the thrown body should move at about -1.0 along z; the bound of
    // -0.7 leaves room for the frame stepped before reading it.
    const Platform::Vector3 met(0.f, 0.f, 0.5f); // the runner's velocity seen from the buoy
    struct Case
    {
        const char* what;
        bool runner;
        bool invulnerable;
        bool knocked;
    };
    // A runner exists in the crate case too, and must stay unhurt when the buoy touches the box
    // instead.
    const Case cases[] = {
        {"runner", true, false, true}, {"immune runner", true, true, false}, {"crate", false, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        stuns.clear();
        Racer& racer = Runner(-30.f);
        if (c.invulnerable)
            racer.BecomeInvulnerable(10.f);
        Platform::Collider& other =
            c.runner ? *racer.GetGameObject().GetComponent<Platform::Collider>() : box;
        buoy.OnCollisionEnter(Platform::Collision(other, {}, Platform::Vector3(0.f), met));
        EXPECT_EQ(racer.IsDizzy(), c.knocked);
        EXPECT_EQ(stuns, c.knocked ? std::vector<float>{0.8f} : std::vector<float>{});
        const RacerRagdoll* ragdoll = world->FindObjectOfType<RacerRagdoll>();
        // Fatal on a mismatch, since the block below relies on a ragdoll existing exactly when the
        // runner was knocked.
        ASSERT_EQ(ragdoll != nullptr, c.knocked);
        if (ragdoll)
        {
            Frame();
            // Thrown back along the way it came, at twice the speed.
            const Platform::Vector3 v = ragdoll->m_Rigidbodies.front().Get()->Velocity();
            EXPECT_LT(v.z, -0.7f);
            // A ragdoll left behind would be found in the next case, where none is expected.
            world->Destroy(&ragdoll->GetGameObject());
        }
        world->Destroy(&racer.GetGameObject());
        Frame();
    }
}

TEST_F(LifeBuoyTest, TheDriftingBuoysKnockARunnerWhoRunsThroughWithTheBuoysDurations)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    data->StunDuration.Bouee = 0.5f;
    Place<LifeBuoy>("Bouee_Player");
    Racer& racer = Runner(-12.f);
    // The 22 units from -12 to 10 have to be covered within 10 s, stuns included, so a runner held
    // for good fails here.
    ASSERT_TRUE(RunUntil([&] { return Z(racer) > 10.f; }, 10.0));
    // Needed because the loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(stuns.empty());
    for (float s : stuns)
        EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_LE(stuns.size(), 3u); // at most once per buoy
}
