// The showcase racers run: their animators play "Legs_Run" on layer 0 and swing legs and arms.
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Platform;

namespace
{
// Pitch of a bone in degrees within (-180, 180].
float Pitch(const Transform& t)
{
    // The angle is taken to come back as 0 to 360, so a small backward pitch would read as a large
    // positive one. Folding it makes signs comparable: 330 becomes -30, while 30 stays 30.
    float x = t.LocalEulerAngles().x;
    return x > 180.f ? x - 360.f : x;
}
} // namespace

TEST(ShowcaseRun, RacersSwingLegsAndArmsInOpposition)
{
    GameContent::Register();
    // The virtual clock advances by a fixed 1/60 second, so the 90 ticks below cover 1.5 seconds
    // of animation however fast the machine runs.
    World world(std::make_unique<VirtualClock>(1.0 / 60.0));
    world.LoadScene("showcase");
    world.Tick(); // builds the scene
    ASSERT_NE(world.GetSystem<AnimationSystem>(), nullptr) << "the showcase needs animators evaluated";
    ASSERT_NE(world.GetSystem<TweenSystem>(), nullptr);

    for (const char* name : {"Player", "Opponent"})
    {
        GameObject* racer = world.Find(name);
        ASSERT_NE(racer, nullptr) << name;
        Animator* animator = racer->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr) << name;
        EXPECT_EQ(animator->CurrentStateName(0), "Legs_Run") << name;
    }

    Transform& root = world.Find("Player")->GetTransform();
    Transform* leftLeg = root.Find("Hips/LeftUpperLeg");
    Transform* rightLeg = root.Find("Hips/RightUpperLeg");
    Transform* leftArm = root.Find("Hips/Spine/Chest/LeftUpperArm");
    Transform* opponentLeftLeg = world.Find("Opponent")->GetTransform().Find("Hips/LeftUpperLeg");
    // The loop dereferences these four bones on each frame, so a renamed or missing one has to end
    // the test here.
    ASSERT_TRUE(leftLeg && rightLeg && leftArm && opponentLeftLeg);

    float lowest = 0.f, highest = 0.f;
    float phaseGap = 0.f;
    for (int frame = 0; frame < 90; ++frame) // one and a half seconds: two strides
    {
        world.Tick();
        const float l = Pitch(*leftLeg);
        lowest = std::min(lowest, l);
        highest = std::max(highest, l);
        EXPECT_NEAR(Pitch(*rightLeg), -l, 0.5f) << "legs swing in opposition, frame " << frame;
        // The left arm swings against the left leg.
        EXPECT_LE(l * Pitch(*leftArm), 1.f) << "frame " << frame;
        // Half a stride apart, the opponent's left leg stands near -l, so the gap is about twice
        // the swing: at a peak of 25 degrees it reaches 50, above the 40 asked for below. Runners
        // in step would keep it near 0.
        phaseGap = std::max(phaseGap, std::abs(Pitch(*opponentLeftLeg) - l));
        // A roll of -12 degrees reads as 348. Checking it on each frame shows that the swing turns
        // the arm about its pitch without overwriting that roll.
        EXPECT_NEAR(leftArm->LocalEulerAngles().z, 360.f - 12.f, 0.5f) << "the arm's resting roll is kept";
    }
    EXPECT_LT(lowest, -25.f) << "the leg swings forward";
    EXPECT_GT(highest, 25.f) << "and back";
    EXPECT_GT(phaseGap, 40.f) << "the opponent runs half a stride apart";
}
