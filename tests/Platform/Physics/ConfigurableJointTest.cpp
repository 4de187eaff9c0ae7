#include "PhysicsFixture.h"

#include "Platform/Physics/ConfigurableJoint.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
class ConfigurableJointTest : public PhysicsFixture
{
protected:
    /// A 1×0.2×0.2 bar whose left end is pinned to the world at (0, 5, 0), lying along +X.
    GameObject& PinnedBar(const std::string& name)
    {
        GameObject& bar = Box(name, Vector3(0.5f, 5.f, 0.f), Vector3(1.f, 0.2f, 0.2f));
        bar.AddComponent<Rigidbody>();
        bar.AddComponent<ConfigurableJoint>().SetAnchor(Vector3(-0.5f, 0.f, 0.f));
        return bar;
    }
};
} // namespace

TEST_F(ConfigurableJointTest, LimitsHoldTheTurnOfEachAxisAndThePinHoldsTheAnchor)
{
    struct Case
    {
        const char* what;
        Vector3 low, high;
        float minDrop, maxDrop; // the lowest the free end falls under gravity
    };
    // Gravity turns the bar about Z. Locked Z: it stays level; a 30 degree limit: it stops there;
    // a free axis: it hangs straight down.
    const Case cases[] = {
        {"locked", Vector3(0.f), Vector3(0.f), 0.f, 0.05f},
        {"limited", Vector3(0.f, 0.f, -30.f), Vector3(0.f, 0.f, 30.f), 0.4f, 0.6f},
        {"free", Vector3(0.f, 0.f, 1.f), Vector3(0.f, 0.f, -1.f), 0.9f, 1.05f},
    };
    for (const Case& c : cases)
    {
        GameObject& bar = PinnedBar(c.what);
        bar.GetComponent<ConfigurableJoint>()->SetAngularLimits(c.low, c.high);
        float drop = 0.f;
        for (int i = 0; i < 100; ++i)
        {
            Steps(1);
            drop = std::max(drop, 5.f - bar.GetTransform().TransformPoint(Vector3(0.5f, 0.f, 0.f)).y);
        }
        const Vector3 pin = bar.GetTransform().TransformPoint(Vector3(-0.5f, 0.f, 0.f));
        EXPECT_TRUE(bar.GetComponent<ConfigurableJoint>()->Active()) << c.what;
        EXPECT_GE(drop, c.minDrop) << c.what;
        EXPECT_LE(drop, c.maxDrop) << c.what;
        EXPECT_LT(glm::length(pin - Vector3(0.f, 5.f, 0.f)), 0.03f) << c.what;
        world.DestroyImmediate(&bar);
    }
}

TEST_F(ConfigurableJointTest, HingeAndConeShapes)
{
    GameObject& knee = PinnedBar("knee");
    knee.GetComponent<ConfigurableJoint>()->SetHinge(-10.f, 80.f);
    EXPECT_EQ(knee.GetComponent<ConfigurableJoint>()->AngularLowLimit(), Vector3(-10.f, 0.f, 0.f));
    EXPECT_EQ(knee.GetComponent<ConfigurableJoint>()->AngularHighLimit(), Vector3(80.f, 0.f, 0.f));
    // Gravity pulls about Z, which a hinge about X locks.
    Steps(100);
    EXPECT_GT(knee.GetTransform().TransformPoint(Vector3(0.5f, 0.f, 0.f)).y, 4.95f);

    GameObject& shoulder = PinnedBar("shoulder");
    shoulder.GetComponent<ConfigurableJoint>()->SetConeTwist(45.f, 20.f);
    Steps(150);
    EXPECT_NEAR(std::abs(shoulder.GetComponent<ConfigurableJoint>()->CurrentAngles().z), 45.f, 5.f);
}

TEST_F(ConfigurableJointTest, LetsGoWhenAConnectedBodyLeavesAndHoldsAgainWhenItReturns)
{
    GameObject& torso = Ball("torso", Vector3(0.f, 5.f, 0.f), 0.3f);
    torso.GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject& arm = PinnedBar("arm");
    ConfigurableJoint& joint = *arm.GetComponent<ConfigurableJoint>();
    joint.SetConnectedBody(torso.GetComponent<Rigidbody>());
    Steps(2);
    EXPECT_TRUE(joint.Active());
    torso.GetComponent<Rigidbody>()->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(joint.Active());
    torso.GetComponent<Rigidbody>()->SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(joint.Active());
    // Destroying the held body mid-run frees the constraint before Bullet loses the body; the
    // arm then hangs from where the joint is in the world.
    world.DestroyImmediate(&torso);
    Steps(1);
    const Vector3 pin = arm.GetTransform().TransformPoint(Vector3(-0.5f, 0.f, 0.f));
    Steps(20);
    EXPECT_TRUE(joint.Active());
    EXPECT_LT(glm::length(arm.GetTransform().TransformPoint(Vector3(-0.5f, 0.f, 0.f)) - pin), 0.03f);
    joint.SetEnabled(false);
    EXPECT_FALSE(joint.Active());
}
