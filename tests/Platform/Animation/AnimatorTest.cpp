/*
 * Drives animators through whole frames of a world with a virtual clock and reads back the state
 * names, the times and the transforms. A controller holds layers of states, each with a length and
 * perhaps a clip, and the transitions between them. The animator plays one state per layer, or
 * fades between two, and the animation system advances it once a frame. What no state drives goes
 * back to the rest value, and upper layers are mixed over lower ones by weight. Clock steps and
 * curve ends are chosen so that expected values can be worked out by hand.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// Two equal keys, so the slope is 0 and the value is the same at every time.
AnimationCurve Constant(float value)
{
    return AnimationCurve::Linear(0.f, value, 1.f, value);
}

// Body layer: Idle holds the arms up (y 1); Run slides them along x (0 to 4 over a second) and
// turns them (yaw 0 to 90), looping; Jump lifts them (y 0 to 2 over half a second); Empty drives
// nothing. Arms layer: Empty, or Up, which pins the arms at x 10 and stretches the hand.
std::shared_ptr<AnimatorController> MakeController(bool withTransitions)
{
    auto idle = std::make_shared<AnimationClip>("idle");
    idle->Add("Arms", AnimatedProperty::LocalPositionY, Constant(1.f));
    auto run = std::make_shared<AnimationClip>("run");
    run->Add("Arms", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.f, 0.f, 1.f, 4.f));
    run->Add("Arms", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(0.f, 0.f, 1.f, 90.f));
    auto jump = std::make_shared<AnimationClip>("jump");
    jump->Add("Arms", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0.f, 0.f, 0.5f, 2.f));
    auto up = std::make_shared<AnimationClip>("up");
    up->Add("Arms", AnimatedProperty::LocalPositionX, Constant(10.f));
    up->Add("Arms/Hand", AnimatedProperty::LocalScaleY, Constant(2.f));

    auto c = std::make_shared<AnimatorController>();
    c->AddBool("running");
    c->AddTrigger("jump");
    AnimatorLayer& body = c->AddLayer("Body");
    // The first state added to a layer is the one it starts in, so the order matters: Idle here,
    // and Empty on the arms layer. A length is given where there is no clip to take it from, or as
    // for Idle next to the clip.
    body.AddState("Idle", 1.f, idle);
    body.AddState("Run", run, true);
    body.AddState("Jump", jump);
    body.AddState("Empty", 0.f);
    if (withTransitions)
    {
        using T = AnimatorTransition::Test;
        body.AddTransition({"Idle", "Run", {{T::IsTrue, "running"}}});
        body.AddTransition({"Run", "Idle", {{T::IsFalse, "running"}}});
        // Has no condition, so it needs the exit time at the end: 1 means once Jump has played
        // through, 0.5 s after it starts.
        body.AddTransition({"Jump", "Idle", {}, 0.f, 0.f, 1.f});
        // The empty source name means any state.
        body.AddTransition({"", "Jump", {{T::Trigger, "jump"}}});
    }
    AnimatorLayer& arms = c->AddLayer("Arms");
    arms.AddState("Empty", 0.f);
    arms.AddState("Up", up, true);
    return c;
}

// Reads the animated value in both halves of the frame.
struct Probe : Component
{
    // Has to be set before the next Tick, as both update methods use it without a check.
    Transform* target = nullptr;
    float beforeAnimation = 0.f, afterAnimation = 0.f;
    void Update() override { beforeAnimation = target->LocalPosition().y; }
    void LateUpdate() override { afterAnimation = target->LocalPosition().y; }
};

// The members are built in the order they are declared, and that order is needed: the world comes
// first because GameObject::Create is not told which world to use, and each child needs its
// parent's transform.
struct Rig
{
    // A step of 0.125 s makes eight frames a second and is exact in binary, so adding up frames
    // brings in no rounding.
    explicit Rig(bool withTransitions = false)
        : world(std::make_unique<VirtualClock>(0.125)), system(world.AddSystem<AnimationSystem>()),
          root(GameObject::Create("Racer")), arms(GameObject::Create("Arms", &root.GetTransform())),
          hand(GameObject::Create("Hand", &arms.GetTransform()))
    {
        // This is the rest pose, x 0.5, y 0.25 and yaw 30. It is set before the animator exists,
        // so it is in place when the animator first reads it.
        arms.GetTransform().SetLocalPosition({0.5f, 0.25f, 0.f});
        arms.GetTransform().SetLocalEulerAngles({0.f, 30.f, 0.f});
        animator = &root.AddComponent<Animator>(MakeController(withTransitions));
    }
    World world;
    AnimationSystem& system;
    GameObject& root;
    GameObject& arms;
    GameObject& hand;
    Animator* animator;

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }
    Vector3 ArmsPosition() const { return arms.GetTransform().LocalPosition(); }
    float ArmsYaw() const { return arms.GetTransform().LocalEulerAngles().y; }
};

// Records layer 0 after each frame, so the first entry is the state one Tick from now and not the
// current one.
std::vector<std::string> StatesOver(Rig& rig, int frames)
{
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i)
    {
        rig.Frames(1);
        out.push_back(rig.animator->CurrentStateName(0));
    }
    return out;
}
} // namespace

TEST(Animator, PlaySwitchesAtOnceAndSamplesTheStateClip)
{
    Rig rig;
    Animator& a = *rig.animator;
    EXPECT_EQ(a.CurrentStateName(0), "Idle");
    EXPECT_EQ(a.CurrentStateName(1), "Empty");
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().y, 1.f);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 0.5f) << "rest value of a property Idle does not drive";
    EXPECT_NEAR(rig.ArmsYaw(), 30.f, 1e-3f);

    a.Play("Run", 0);
    // The name changes at once, but the transforms follow only at the next Tick.
    EXPECT_EQ(a.CurrentStateName(0), "Run");
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().y, 0.25f) << "back to rest once no state drives it";
    // Run has played 0.125 s, and 90 * 0.125 is 11.25. The yaw is the telling check here, since x
    // at 4 * 0.125 = 0.5 happens to equal its rest value.
    EXPECT_NEAR(rig.ArmsYaw(), 11.25f, 1e-3f);
    rig.Frames(8); // 1.125 s: a looping state wraps
    // The normalized time goes on counting past 1, and only the sampling wraps: 1.125 reads the
    // clip at 0.125, so x is 0.5 again.
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 1.125f);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 0.5f);

    a.Play("Jump", 0);
    rig.Frames(6); // 0.75 s of a 0.5 s state: holds its last pose
    EXPECT_FLOAT_EQ(rig.ArmsPosition().y, 2.f);
    // 0.75 s over a length of 0.5 s. Time runs on past the end although the pose is held.
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 1.5f);
    EXPECT_NEAR(rig.ArmsYaw(), 30.f, 1e-3f);
    EXPECT_FALSE(a.IsInTransition(0));
}

TEST(Animator, CrossFadeBlendsThenReachesTheTargetState)
{
    Rig rig;
    Animator& a = *rig.animator;
    Probe& probe = rig.root.AddComponent<Probe>();
    probe.target = &rig.arms.GetTransform();
    rig.Frames(1);
    // The fade length is a fraction of the target state's length, not seconds: 0.5 * 0.5 s is 0.25
    // s, two frames.
    a.CrossFade("Jump", 0.5f, 0); // half of Jump's 0.5 s
    EXPECT_TRUE(a.IsInTransition(0));
    // Until the fade ends the source stays the current state and the target is reported as the
    // next one.
    EXPECT_EQ(a.CurrentStateName(0), "Idle");
    EXPECT_EQ(a.NextStateName(0), "Jump");
    rig.Frames(1);
    EXPECT_FLOAT_EQ(probe.beforeAnimation, 1.f) << "frame reactions see the previous pose";
    // After 0.125 s of the 0.25 s the weight is 0.5, and Jump itself has reached 2 * 0.125 / 0.5 =
    // 0.5.
    EXPECT_FLOAT_EQ(probe.afterAnimation, 0.75f) << "halfway from Idle's 1 to Jump's 0.5";
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 0.5f);
    EXPECT_TRUE(a.IsInTransition(0));
    rig.Frames(1);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(a.CurrentStateName(0), "Jump");
    EXPECT_EQ(a.NextStateName(0), "");
    // Two frames are 0.25 s of Jump's 0.5 s, which also puts y at 1.
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.5f) << "the target played during the fade";
    EXPECT_FLOAT_EQ(probe.afterAnimation, 1.f);
}

TEST(Animator, InterruptedCrossFadeStartsFromTheBlendedPose)
{
    Rig rig;
    Animator& a = *rig.animator;
    rig.Frames(1);
    a.CrossFade("Jump", 0.5f, 0);
    rig.Frames(1);
    ASSERT_FLOAT_EQ(rig.ArmsPosition().y, 0.75f);
    // Run is 1 s long, so 0.25 is again two frames. The new fade starts from the 0.75 on screen
    // and not from Idle's 1: halfway to the rest value 0.25 is 0.5, where a start from 1 would
    // give 0.625.
    a.CrossFade("Run", 0.25f, 0); // Run does not drive y: it fades to y's rest value
    EXPECT_EQ(a.NextStateName(0), "Run");
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().y, 0.5f);
    // Jump never finished fading in, so it never became the current state.
    EXPECT_EQ(a.CurrentStateName(0), "Idle");
    rig.Frames(1);
    EXPECT_EQ(a.CurrentStateName(0), "Run");
    EXPECT_FLOAT_EQ(rig.ArmsPosition().y, 0.25f);
}

TEST(Animator, OffsetsAndKeepingAStateThatIsPlaying)
{
    Rig rig;
    Animator& a = *rig.animator;
    // The offset is a fraction of the state's length. One frame later the time is 0.625, and x is
    // 4 * 0.625 = 2.5.
    a.Play("Run", 0, 0.5f);
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.5f);
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 2.5f);

    a.CrossFade("Run", 0.25f, 0); // already current, no offset: nothing happens
    EXPECT_FALSE(a.IsInTransition(0));
    // Without an offset Play also leaves a state that is already playing where it is.
    a.Play("Run", 0);
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.625f);
    // A fade of length 0 switches at once, with no Tick needed.
    a.CrossFade("Run", 0.f, 0, 0.f); // an explicit offset restarts it
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.f);

    a.CrossFade("Jump", 1.f, 0, 0.5f); // starts Jump at 0.25 s, fades over 0.5 s
    rig.Frames(1);
    a.CrossFade("Jump", 1.f, 0); // already the target: the running fade goes on
    // This is the third of the fade's four frames. Had the second call started the fade again, it
    // would still be running after the fourth.
    rig.Frames(2);
    EXPECT_TRUE(a.IsInTransition(0));
    rig.Frames(1);
    EXPECT_EQ(a.CurrentStateName(0), "Jump");
    // Started at 0.25 s and played for 0.5 s: 0.75 / 0.5 = 1.5.
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 1.5f);
}

TEST(Animator, UnknownStatesAndParametersAreLoggedOnceAndChangeNothing)
{
    Rig rig(true);
    Animator& a = *rig.animator;
    rig.Frames(1);
    Log::Capture log;
    a.CrossFade("Fly", 0.2f, 0);
    // Repeating a bad name adds no second line, and neither does using it through Play, so the
    // three calls leave one message.
    a.CrossFade("Fly", 0.2f, 0);
    a.Play("Fly", 0);
    a.Play("Idle", 7);
    a.SetBool("flying", true);
    a.SetBool("flying", true);
    a.SetTrigger("running"); // a bool, not a trigger
    EXPECT_FALSE(a.GetBool("flying"));
    EXPECT_EQ(log.Count("no state Fly"), 1u);
    EXPECT_EQ(log.Count("no layer 7"), 1u);
    EXPECT_EQ(log.Count("no bool flying"), 1u);
    EXPECT_EQ(log.Count("no trigger running"), 1u);
    // The total shows that nothing was logged besides the four messages counted above.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(a.CurrentStateName(0), "Idle");
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(a.CurrentStateName(7), "");
    // Had SetTrigger changed the bool of that name, this frame would take Idle to Run.
    rig.Frames(1);
    EXPECT_EQ(a.CurrentStateName(0), "Idle") << "the bad trigger did not reach the bool";
}

TEST(Animator, BoolsAndTriggersDriveTransitions)
{
    Rig rig(true);
    Animator& a = *rig.animator;
    a.SetBool("running", true);
    EXPECT_TRUE(a.GetBool("running"));
    // The transition is taken in the very next frame and has no fade, so the name is already Run.
    EXPECT_EQ(StatesOver(rig, 1), (std::vector<std::string>{"Run"}));
    a.SetTrigger("jump");
    // Jump lasts four frames, then its exit time takes it to Idle, and the bool back to Run.
    EXPECT_EQ(StatesOver(rig, 6), (std::vector<std::string>{"Jump", "Jump", "Jump", "Jump", "Idle", "Run"}));

    // A trigger set while it cannot act waits until a transition consumes it, once.
    a.SetTrigger("jump");
    rig.Frames(1);
    a.SetTrigger("jump"); // already in Jump: any-state does not restart it
    EXPECT_EQ(StatesOver(rig, 10), (std::vector<std::string>{"Jump", "Jump", "Jump", "Idle", "Jump", "Jump",
                                                             "Jump", "Jump", "Idle", "Run"}));

    a.SetTrigger("jump");
    // Takes back a trigger that has not been used yet; otherwise the next frame would be Jump.
    a.ResetTrigger("jump");
    a.SetBool("running", false);
    EXPECT_EQ(StatesOver(rig, 2), (std::vector<std::string>{"Idle", "Idle"}));
}

TEST(Animator, UpperLayersOverrideWhatTheyDriveWithTheirWeight)
{
    Rig rig;
    Animator& a = *rig.animator;
    Transform& hand = rig.hand.GetTransform();
    a.Play("Run", 0);
    // With no layer given, the state is looked up by name across the layers.
    a.Play("Up"); // found on layer 1
    EXPECT_EQ(a.CurrentStateName(1), "Up");
    rig.Frames(1);
    // At full weight the upper layer replaces the 0.5 that Run gives for x.
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 10.f);
    EXPECT_NEAR(rig.ArmsYaw(), 11.25f, 1e-3f) << "what the arms layer does not drive comes from below";
    EXPECT_FLOAT_EQ(hand.LocalScale().y, 2.f);

    a.SetLayerWeight(1, 0.5f);
    rig.Frames(1);
    // Run is two frames in, so x below is 4 * 0.25 = 1, and half of 1 and of 10 make 5.5. No lower
    // layer drives the hand, so it mixes from its rest scale 1 to 1.5.
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 0.5f * (1.f + 10.f));
    EXPECT_FLOAT_EQ(hand.LocalScale().y, 1.5f);

    a.Play("Empty", 1);
    rig.Frames(1);
    // Empty drives nothing, so Run shows through at its third frame: 4 * 0.375 = 1.5.
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(hand.LocalScale().y, 1.f) << "rest scale";
}

TEST(Animator, DisabledOrInactiveAnimatorsHoldTheirPose)
{
    Rig rig;
    Animator& a = *rig.animator;
    a.Play("Run", 0);
    rig.Frames(1);
    a.SetEnabled(false);
    // Moved by hand while the animator is off: the value has to survive three frames, which shows
    // that the animator writes nothing.
    rig.arms.GetTransform().SetLocalPosition({-1.f, -1.f, -1.f});
    rig.Frames(3);
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.125f);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, -1.f);
    a.SetEnabled(true);
    rig.Frames(1);
    // Goes on from 0.125 where it stopped; the three frames spent disabled are not caught up.
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.25f);
    EXPECT_FLOAT_EQ(rig.ArmsPosition().x, 1.f);

    rig.root.SetActive(false);
    rig.Frames(2);
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.25f);
    rig.root.SetActive(true);
    EXPECT_EQ(rig.system.Count(), 1);
    Destroy(&rig.root);
    // Destroying the root also takes its animator out of the system's count.
    rig.Frames(2);
    EXPECT_EQ(rig.system.Count(), 0);
}

TEST(Animator, CustomChannelsReachTheirSetter)
{
    World world(std::make_unique<VirtualClock>(0.25));
    world.AddSystem<AnimationSystem>();
    GameObject& panel = GameObject::Create("Panel");
    float alpha = 0.3f, glow = 0.f;
    auto fadeIn = std::make_shared<AnimationClip>("fade in");
    // A custom channel writes through a setter and may have a getter that reads the rest value.
    // The empty path means the animated object itself. The lambdas hold references to the locals
    // above, so those have to live for as long as the world ticks.
    fadeIn->AddCustom(
        "", "alpha", AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f), [&](Transform&, float v) { alpha = v; },
        [&](const Transform&) { return alpha; });
    fadeIn->AddCustom("", "glow", Constant(5.f), [&](Transform&, float v) { glow = v; });
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = c->AddLayer("Base");
    // No clip, so this state drives neither channel.
    layer.AddState("Idle", 1.f);
    layer.AddState("Fade_In", fadeIn);
    Animator& a = panel.AddComponent<Animator>(c);
    // This first evaluation is where the getter reads 0.3, before Fade_In changes alpha.
    world.Tick();
    EXPECT_FLOAT_EQ(alpha, 0.3f);
    a.Play("Fade_In");
    world.Tick();
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    EXPECT_FLOAT_EQ(glow, 5.f);
    a.Play("Idle");
    // A marker value: if anything wrote to glow during the next Tick, it would not stay at -1.
    glow = -1.f;
    world.Tick();
    EXPECT_FLOAT_EQ(alpha, 0.3f) << "rest value read by the getter at the first evaluation";
    EXPECT_FLOAT_EQ(glow, -1.f) << "no getter: left as it is";
}

TEST(Animator, MissingChildIsLoggedOnceAndTheRestStillAnimates)
{
    World world(std::make_unique<VirtualClock>(0.25));
    world.AddSystem<AnimationSystem>();
    GameObject& door = GameObject::Create("Door");
    GameObject& leaf = GameObject::Create("Leaf", &door.GetTransform());
    auto open = std::make_shared<AnimationClip>("open");
    // Door has a child Leaf but none called Hinge, so the whole path fails; it is not matched by
    // its last part.
    open->Add("Hinge/Leaf", AnimatedProperty::LocalEulerY, Constant(90.f));
    open->Add("Leaf", AnimatedProperty::LocalPositionZ, Constant(2.f));
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Open", 1.f, open);
    // Starts before the animator is added, so a message is caught whether it comes from adding it
    // or from the first Tick.
    Log::Capture log;
    Animator& a = door.AddComponent<Animator>(c);
    world.Tick();
    world.Tick();
    // Rebind makes the animator look up its targets again, and the message still must not repeat.
    a.Rebind();
    world.Tick();
    EXPECT_EQ(log.Count("no child Hinge/Leaf"), 1u);
    EXPECT_FLOAT_EQ(leaf.GetTransform().LocalPosition().z, 2.f);
}

TEST(Animator, RealTimeAnimatorsPlayWhileTheGameIsPaused)
{
    Rig rig;
    GameObject& other = GameObject::Create("Other");
    // The same child names as in the rig, so the paths of the shared clips find their targets here
    // too.
    GameObject::Create("Hand", &GameObject::Create("Arms", &other.GetTransform()).GetTransform());
    // The two animators share one controller but each keeps its own play position, as the
    // different times below show.
    Animator& paused = other.AddComponent<Animator>(rig.animator->Controller());
    rig.animator->SetUseRealTime(true);
    rig.animator->Play("Run", 0);
    paused.Play("Run", 0);
    // At scale 0 game time stands still while real time goes on, so two frames bring only the
    // first animator to 0.25.
    Time::SetTimeScale(0.f);
    rig.Frames(2);
    EXPECT_FLOAT_EQ(rig.animator->NormalizedTime(0), 0.25f);
    EXPECT_FLOAT_EQ(paused.NormalizedTime(0), 0.f);
    EXPECT_EQ(rig.system.Count(), 2);
}

TEST(Animator, AnimatorsMadeBeforeTheSystemAreFoundOnItsFirstPass)
{
    World world(std::make_unique<VirtualClock>(0.25));
    GameObject& racer = GameObject::Create("Racer");
    GameObject::Create("Hand", &GameObject::Create("Arms", &racer.GetTransform()).GetTransform());
    Animator& a = racer.AddComponent<Animator>(MakeController(false));
    // The request is kept although no system is there to act on it, and Run starts from 0 once
    // there is one.
    a.Play("Run", 0);
    world.Tick();
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.f) << "no system, nothing animates";
    AnimationSystem& system = world.AddSystem<AnimationSystem>();
    // One pass both picks the animator up and advances it, so the time is already 0.25.
    world.Tick();
    EXPECT_EQ(system.Count(), 1);
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.25f);
}

TEST(Animator, BadControllerDataIsLoggedAndSkipped)
{
    Log::Capture log;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("open");
    // The second bool and the second Closed each log one line, which makes the two counted below.
    c->AddBool("open");
    AnimatorLayer& layer = c->AddLayer("Base");
    layer.AddState("Closed", 1.f);
    layer.AddState("Closed", 2.f);
    // The layer takes this although it has no state Opened. The name is only checked when an
    // animator is added with the controller, and the transition is dropped then.
    layer.AddTransition({"Closed", "Opened", {{AnimatorTransition::Test::IsTrue, "open"}}});
    // With neither a condition nor an exit time, nothing would ever say when to take it.
    layer.AddTransition({"Closed", "Closed", {}});
    EXPECT_EQ(log.Count("already exists"), 2u);
    EXPECT_EQ(log.Count("needs a condition or an exit time"), 1u);
    EXPECT_EQ(layer.States().size(), 1u);
    // The length is still 1, so the first Closed was kept and the second ignored.
    EXPECT_FLOAT_EQ(layer.States()[0].length, 1.f);

    World world;
    world.AddSystem<AnimationSystem>();
    Animator& a = GameObject::Create("Box").AddComponent<Animator>(c);
    EXPECT_EQ(log.Count("drops its transition from Closed to Opened"), 1u);
    // Meets the condition of the dropped transition, so staying in Closed shows that it is really
    // gone.
    a.SetBool("open", true);
    world.Tick();
    EXPECT_EQ(a.CurrentStateName(0), "Closed");
}
