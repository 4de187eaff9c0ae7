/*
 * Pins down the order in which a World calls its components, from creation through frames to
 * destruction and scene changes. Recorder components write each reaction to a Journal, and Take
 * hands over what was written since the last Take, so a bare Take discards the setup calls. The
 * clock makes each Tick one frame with one physics step, which keeps the expected lists exact.
 * Destruction and scene loads are only requested during a frame and carried out at its end.
 */
#include "Recorder.h"

#include "Platform/Core/Scenes.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using Platform::Testing::Journal;
using Platform::Testing::Recorder;
using ::testing::ElementsAre;

namespace
{
// One physics step per frame: 0.02 s frames.
std::unique_ptr<Clock> StepClock()
{
    return std::make_unique<VirtualClock>(0.02);
}
} // namespace

TEST(Lifecycle, FrameOrderWithFirstFrameBeforeFirstUpdate)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Recorder>(j, "a");
    // Awake and OnEnable run inside AddComponent, while Start waits for the next tick.
    EXPECT_THAT(j.Take(), ElementsAre("a.Awake", "a.OnEnable"));

    world.Tick();
    EXPECT_THAT(j.Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    world.Tick();
    EXPECT_THAT(j.Take(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, DisabledComponentSkipsFrameReactionsButKeepsRoutines)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    GameObject& a = GameObject::Create("a");
    auto& r = a.AddComponent<Recorder>(j, "a");
    r.SetEnabled(false);
    int resumed = 0;
    // The lambda is kept in a variable because its coroutine reads the captures through the lambda
    // object, which must live as long as the routine runs.
    auto routine = [&]() -> Routine
    {
        for (;;)
        {
            co_await NextFrame();
            ++resumed;
        }
    };
    r.StartRoutine(routine());
    j.Take();
    world.Tick();
    world.Tick();
    EXPECT_THAT(j.Take(), ElementsAre());
    EXPECT_EQ(resumed, 2);
    r.SetEnabled(true);
    world.Tick();
    // Start was held back through both disabled frames and comes now, before the first step. Awake
    // is not repeated.
    EXPECT_THAT(j.Take(), ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, ComponentOnInactiveObjectAwakesAtFirstActivation)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag stays set; only the parent makes it inactive.
    EXPECT_TRUE(child.ActiveSelf());
    child.AddComponent<Recorder>(j, "c");
    world.Tick();
    EXPECT_THAT(j.Take(), ElementsAre());
    parent.SetActive(true);
    EXPECT_THAT(j.Take(), ElementsAre("c.Awake", "c.OnEnable"));
    parent.SetActive(false);
    // Deactivating the parent reaches the child's component, which is not destroyed, so OnDisable
    // comes alone.
    EXPECT_THAT(j.Take(), ElementsAre("c.OnDisable"));
}

TEST(Lifecycle, DestroyHappensAtEndOfFrameChildrenFirstAndHandlesReadNone)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    GameObject& parent = GameObject::Create("p");
    parent.AddComponent<Recorder>(j, "p");
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    auto& childRecorder = child.AddComponent<Recorder>(j, "c");
    // Handles notice when their target is destroyed; the plain references above would dangle after
    // the tick.
    Handle<GameObject> hp(&parent);
    Handle<Recorder> hc(&childRecorder);
    world.Tick();
    j.Take();

    world.Destroy(&parent);
    EXPECT_TRUE(hp); // still there until the end of the frame
    world.Tick();
    // The rest of the frame still runs; destruction comes at its end, children first.
    EXPECT_THAT(j.Take(),
                ElementsAre("p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate",
                            "c.LateUpdate", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_EQ(hc.Get(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime)
{
    World world(StepClock());
    GameObject& a = GameObject::Create("a");
    Handle<GameObject> h(&a);
    world.Destroy(&a, 0.1f);
    for (int i = 0; i < 4; ++i)
        world.Tick();
    // Four frames of 0.02 s make 0.08 s, short of the 0.1 s delay; the fifth reaches it.
    EXPECT_TRUE(h);
    world.Tick();
    EXPECT_FALSE(h);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    GameObject& a = GameObject::Create("a");
    auto& r = a.AddComponent<Recorder>(j, "a");
    world.Destroy(&r);
    world.Tick();
    // A component marked for destruction before its first frame still gets that whole frame, Start
    // included, and is then disabled and destroyed.
    EXPECT_THAT(j.Take(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                      "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifecycle, ApplicationReactionsReachActiveComponents)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    GameObject::Create("a").AddComponent<Recorder>(j, "a");
    GameObject& off = GameObject::Create("off");
    off.AddComponent<Recorder>(j, "off");
    off.SetActive(false);
    j.Take();
    world.ApplicationPause(true);
    world.ApplicationFocus(false);
    world.ApplicationQuit();
    // The component on the inactive object hears none of the three.
    EXPECT_THAT(j.Take(), ElementsAre("a.Pause", "a.Blur", "a.Quit"));
    EXPECT_TRUE(world.IsQuitting());
}

TEST(Lifecycle, FindObjectsOfTypeInCreationOrder)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    auto& r1 = GameObject::Create("1").AddComponent<Recorder>(j, "1");
    GameObject& two = GameObject::Create("2");
    auto& r2 = two.AddComponent<Recorder>(j, "2");
    auto& r3 = GameObject::Create("3").AddComponent<Recorder>(j, "3");
    two.SetActive(false);
    EXPECT_THAT(world.FindObjectsOfType<Recorder>(), ElementsAre(&r1, &r3));
    EXPECT_THAT(world.FindObjectsOfType<Recorder>(true), ElementsAre(&r1, &r2, &r3));

    // The answer follows every add, destroy and activity change after an earlier search.
    auto& r4 = GameObject::Create("4").AddComponent<Recorder>(j, "4");
    EXPECT_THAT(world.FindObjectsOfType<Recorder>(), ElementsAre(&r1, &r3, &r4));
    Destroy(&r1.GetGameObject());
    world.Tick();
    EXPECT_THAT(world.FindObjectsOfType<Recorder>(), ElementsAre(&r3, &r4));
    two.SetActive(true);
    // A reactivated object returns to its place by creation, ahead of r3, and not to the end of
    // the list.
    EXPECT_THAT(world.FindObjectsOfType<Recorder>(), ElementsAre(&r2, &r3, &r4));
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), &r2);
    // Takes effect at once, with no tick in between, so the very next search must already pass
    // over r2.
    DestroyImmediate(&r2);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), &r3) << "a removed component is never handed out";
    EXPECT_EQ(world.FindObjectOfType<World>(), nullptr);
}

TEST(Lifecycle, TemplateCopyIsPlacedBeforeAwakeAndCanBeCopiedAgain)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    Vector3 seenAtAwake{};
    // Notes where its object stands at the moment of Awake.
    struct Probe : Component
    {
        Vector3* seen = nullptr;
        void Awake() override { *seen = GetTransform().Position(); }
    };
    Templates::Register(
        "probe",
        [&]() -> GameObject&
        {
            GameObject& root = GameObject::Create("probe");
            // The pointer is set after AddComponent returns, which works only because Awake is
            // held back while a template is being built. On an ordinary active object Awake would
            // run first and write through null.
            root.AddComponent<Probe>().seen = &seenAtAwake;
            GameObject::Create("child", &root.GetTransform()).AddComponent<Recorder>(j, "child");
            return root;
        });
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    GameObject* copy =
        Templates::Instantiate("probe", {1, 2, 3}, Math::Euler({0, 90, 0}), &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    // The position given is in world space: the parent stands at x = 10, yet the copy is at 1, 2,
    // 3 and is already there when Awake runs.
    EXPECT_EQ(seenAtAwake, Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_THAT(j.Take(), ElementsAre("child.Awake", "child.OnEnable"));
    EXPECT_EQ(copy->TemplateName(), "probe");
    // Copying from an existing copy must bring the child along as well, not just the root.
    GameObject* again = Templates::Instantiate(*copy, {0, 0, 5}, Quaternion(1, 0, 0, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetTransform().Find("child"), nullptr);

    Log::Capture log;
    EXPECT_EQ(Templates::Instantiate("missing"), nullptr);
    EXPECT_TRUE(log.Contains("missing"));
}

TEST(Lifecycle, SceneLoadKeepsSurvivorsAndBuildsAtEndOfFrame)
{
    Journal j; // outlives the World, whose teardown still reports
    World world(StepClock());
    Scenes::Register("test-a", [&](World&) { GameObject::Create("in-a").AddComponent<Recorder>(j, "in-a"); });
    Scenes::Register("test-b", [&](World&) { GameObject::Create("in-b").AddComponent<Recorder>(j, "in-b"); });
    world.LoadScene("test-a");
    // The scene is built at the end of this tick, so in-a has awakened but not yet started.
    world.Tick();
    GameObject& keeper = GameObject::Create("keeper");
    GameObject& kept = GameObject::Create("kept-child", &keeper.GetTransform());
    // Only the child is marked, yet its parent must survive too, or the child would lose the
    // object it hangs on.
    world.KeepAcrossSceneLoads(kept);
    j.Take();
    world.LoadScene("test-b");
    // LoadScene only asks for the change; the old scene stays in place until the frame ends.
    EXPECT_NE(world.Find("in-a"), nullptr);
    world.Tick();
    EXPECT_EQ(world.ActiveScene(), "test-b");
    EXPECT_EQ(world.Find("in-a"), nullptr);
    EXPECT_NE(world.Find("in-b"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    // The old scene gets one full last frame, beginning with the Start it still owed, and is torn
    // down before the new one is built. in-b has no Start here because that belongs to its first
    // frame.
    EXPECT_THAT(j.Take(), ElementsAre("in-a.Start", "in-a.FixedUpdate", "in-a.Update", "in-a.LateUpdate",
                                      "in-a.OnDisable", "in-a.OnDestroy", "in-b.Awake", "in-b.OnEnable"));
}
