/*
 * Checks how two kinds of brick knock a runner down, and how brick walls are built and stand. The
 * contact rules are tested by calling the collision handlers directly with a hand-made collision,
 * while the wall test leaves it to the physics to bring runner and bricks together. Times are
 * measured in game time against stun and invulnerability defaults that the fixture sets. Tests
 * that instantiate a wall must register the templates first and then run a frame, because a wall
 * has no bricks until then.
 */
#include "Assets/scripts/Obstacles/Brick.h"
#include "ObstacleFixture.h"

#include "Assets/Content/BrickWallTemplates.h"
#include "Assets/scripts/Obstacles/BrickWallLayout.h"
#include "Assets/scripts/Obstacles/Brick_v2.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

#include <map>
#include <string>

using Platform::Vector3;

namespace
{
class BrickTest : public ObstacleFixture
{
protected:
    BrickTest()
    {
        RemoteConfigLoader::VisualConfig.Ragdoll = false;
        // These two defaults are the 0.4 and 3.0 expected of the plain brick in the table below.
        // The newer brick's 1.0 and 1.5 do not follow them.
        data->StunDuration.Default = 0.4f;
        data->InvulnerabilityDuration.Default = 3.f;
    }

    /// Game seconds until the runner is no longer dizzy.
    double DizzyFor(Racer& racer)
    {
        const double start = world->GetTime().time;
        // The limit keeps a runner that never recovers from hanging the test; the time returned is
        // then far from the expected one. The result is a whole number of frames, hence the
        // caller's tolerance of 0.03.
        RunUntil([&] { return !racer.IsDizzy(); }, 5.0);
        return world->GetTime().time - start;
    }

    static Platform::Collision Touch(Racer& racer)
    {
        // Only the runner's collider carries information here; the rest is empty or zero. The
        // runner's object must have a collider, as the pointer is dereferenced unchecked.
        return Platform::Collision(*racer.GetGameObject().GetComponent<Platform::Collider>(), {},
                                   Vector3(0.f), Vector3(0.f));
    }
};
} // namespace

TEST_F(BrickTest, BricksKnockRunnersDownByTheirKindsRule)
{
    struct Case
    {
        const char* what;
        bool v2;
        bool invulnerable;
        bool touched;
        double dizzy;
        double invulnerableFor;
    };
    // Both times count from the touch. A row with touched false expects no stun, and its two times
    // are not used.
    const Case cases[] = {
        {"a brick: the default durations", false, false, true, 0.4, 3.0},
        {"a brick touches even the invulnerable", false, true, true, 0.4, 3.0},
        {"a newer brick: its own short stun", true, false, true, 1.0, 1.5},
        {"a newer brick spares the invulnerable", true, true, false, 0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Racer& racer = Runner(0.f);
        racer.SetRun(false, false);
        Platform::GameObject& brick = Platform::GameObject::Create("Brick");
        if (c.v2)
            brick.AddComponent<Brick_v2>();
        else
            brick.AddComponent<Brick>();
        // Set directly, without a knockdown. In the second row the touch still starts a timed
        // spell, which is why the runner is vulnerable again after 3 seconds.
        racer.m_isInvulnerable = c.invulnerable;
        // Going through the base class lets one loop reach either kind of brick.
        for (Platform::Component* kind : brick.GetComponents<Platform::Component>())
            kind->OnCollisionEnter(Touch(racer));
        EXPECT_EQ(racer.IsDizzy(), c.touched);
        if (c.touched)
        {
            EXPECT_NEAR(DizzyFor(racer), c.dizzy, 0.03);
            EXPECT_TRUE(racer.IsInvulnerable());
            // DizzyFor has already used up the stun. For the plain brick this waits 3.0 - 0.4 -
            // 0.05 = 2.55 more, to about 2.95 after the touch; the 0.1 below then crosses the 3.0
            // mark.
            Run(c.invulnerableFor - c.dizzy - 0.05);
            EXPECT_TRUE(racer.IsInvulnerable());
            Run(0.1);
            EXPECT_FALSE(racer.IsInvulnerable());
        }
        // Anything without a runner, a ball or a loose brick, is ignored.
        Platform::GameObject& ball = Platform::GameObject::Create("Ball");
        ball.AddComponent<Platform::BoxCollider>();
        ball.AddComponent<Platform::Rigidbody>();
        // Nothing is asserted afterwards: the handlers just have to cope with a collider that has
        // no Racer.
        for (Platform::Component* kind : brick.GetComponents<Platform::Component>())
            kind->OnCollisionEnter(Platform::Collision(*ball.GetComponent<Platform::Collider>(), {},
                                                       Vector3(0.f), Vector3(0.f)));
        world->DestroyImmediate(&racer.GetGameObject());
        world->DestroyImmediate(&brick);
        world->DestroyImmediate(&ball);
    }
}

TEST_F(BrickTest, ARunnerRunningIntoAStandingBrickWallIsKnockedDown)
{
    BrickWallTemplates::Register();
    Platform::GameObject& floor = Platform::GameObject::Create("Floor");
    // The floor is 0.3 thick, so its top lies at -0.15 + 0.15 = 0, level with the wall's base. It
    // reaches from z = -5 to 15, under both the runner and the wall.
    floor.GetTransform().SetPosition(Vector3(0.f, -0.15f, 5.f));
    floor.AddComponent<Platform::BoxCollider>().SetSize(Vector3(4.f, 0.3f, 20.f));
    Platform::GameObject& wall = *Platform::Templates::Instantiate(
        BrickWallTemplates::WallV2, Vector3(0.f, 0.f, 4.f), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    // The bricks appear only when the wall has had its first frame; looked up earlier, the list
    // would be empty.
    Frames(2);
    const std::vector<Brick_v2*> bricks = wall.GetComponentsInChildren<Brick_v2>();
    ASSERT_FALSE(bricks.empty());
    // Left alone the stack stands.
    Run(1.0);
    for (Brick_v2* brick : bricks)
        EXPECT_LT(brick->GetTransform().Position().z, 4.2f);
    Racer& racer = Runner(0.f);
    ASSERT_TRUE(RunUntil([&] { return racer.IsDizzy(); }, 4.0));
    // The runner went down short of the wall's origin at z = 4, so the front of the stack stopped
    // it.
    EXPECT_LT(Z(racer), 4.f);
}

TEST_F(BrickTest, AWallBuildsOneOfItsLayoutsChosenUniformly)
{
    BrickWallTemplates::Register();
    // A fixed seed makes the 120 picks, and so the counts below, the same on each run.
    Platform::Random::InitState(3);
    for (bool v2 : {false, true})
    {
        SCOPED_TRACE(v2 ? "newer bricks" : "bricks");
        std::map<std::string, int> picked;
        for (int i = 0; i < 60; ++i)
        {
            Platform::GameObject& wall = *Platform::Templates::Instantiate(
                v2 ? BrickWallTemplates::WallV2 : BrickWallTemplates::Wall,
                Vector3(0.f, 0.f, 100.f + 3.f * float(i)), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
            EXPECT_EQ(wall.GetTransform().ChildCount(), 0u) << "built on the first frame, not at creation";
            Frame();
            ASSERT_EQ(wall.GetTransform().ChildCount(), 1u);
            const Platform::GameObject& layout = wall.GetTransform().GetChild(0)->GetGameObject();
            ++picked[layout.TemplateName()];
            EXPECT_EQ(layout.GetComponentsInChildren<Brick_v2>().empty(), !v2);
            EXPECT_EQ(layout.GetComponentsInChildren<Brick>().empty(), v2);
            world->DestroyImmediate(&wall);
        }
        // Each layout must have turned up, and at least 9 times in 60 walls. That can hold for six
        // layouts at most (6 x 9 = 54, 7 x 9 = 63), so adding layouts may call for more walls.
        ASSERT_EQ(picked.size(), BrickWallTemplates::Layouts(v2).size());
        for (const auto& [name, count] : picked)
            EXPECT_GT(count, 8) << name;
    }
    // A wall given no layouts builds nothing.
    Platform::GameObject& bare = Platform::GameObject::Create("Bare");
    bare.AddComponent<BrickWallLayout>();
    Frame();
    EXPECT_EQ(bare.GetTransform().ChildCount(), 0u);
}
