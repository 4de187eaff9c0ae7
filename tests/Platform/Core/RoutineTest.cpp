/*
 * Checks when coroutines attached to a component resume, and what ends them early. Each test
 * builds a World, starts a coroutine through a host component and ticks frame by frame; the
 * coroutine notes the frame number or a count each time it gets control back. Starting runs the
 * body at once up to its first wait, so nothing is noted until a later tick. Most tests use a
 * virtual clock with a fixed step where the number of seconds matters.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
struct Host : Component
{
};

// Records the frame (and step) on which each resume happened.
struct Trace
{
    std::vector<uint64_t> frames;
};

// The coroutine keeps only a reference to the trace, which must therefore stay alive for as long
// as the routine can resume.
Routine EveryFrame(Trace& t, int n)
{
    for (int i = 0; i < n; ++i)
    {
        co_await NextFrame();
        t.frames.push_back(Time::FrameCount());
    }
}

Routine AfterSeconds(Trace& t, double s, bool real)
{
    if (real)
        co_await WaitRealSeconds(s);
    else
        co_await WaitSeconds(s);
    t.frames.push_back(Time::FrameCount());
}
} // namespace

TEST(Routines, RunToFirstWaitThenResumeOnFollowingFrames)
{
    World world(std::make_unique<VirtualClock>(0.1));
    Host& host = GameObject::Create().AddComponent<Host>();
    world.Tick(); // frame 1
    Trace t;
    RoutineHandle h = host.StartRoutine(EveryFrame(t, 3));
    EXPECT_TRUE(h.Running());
    EXPECT_TRUE(t.frames.empty());
    for (int i = 0; i < 4; ++i)
        world.Tick();
    // Started after frame 1, it resumes in frames 2, 3 and 4 and finishes within the last of
    // these; the fourth tick finds nothing to resume.
    EXPECT_EQ(t.frames, (std::vector<uint64_t>{2, 3, 4}));
    EXPECT_FALSE(h.Running());
}

TEST(Routines, SecondsFollowScaledTimeAndRealSecondsIgnoreScale)
{
    World world(std::make_unique<VirtualClock>(0.1));
    Host& host = GameObject::Create().AddComponent<Host>();
    // Set before the routines start, so both waits run entirely at half speed.
    Time::SetTimeScale(0.5f);
    Trace game, real;
    host.StartRoutine(AfterSeconds(game, 0.3, false));
    host.StartRoutine(AfterSeconds(real, 0.3, true));
    for (int i = 0; i < 7; ++i)
        world.Tick();
    // 0.05 s of game time per frame: 0.3 s after frame 6; real 0.1 s per frame: after frame 3.
    EXPECT_EQ(real.frames, (std::vector<uint64_t>{3}));
    EXPECT_EQ(game.frames, (std::vector<uint64_t>{6}));
}

TEST(Routines, PhysicsStepWaitsResumeOncePerStep)
{
    World world(std::make_unique<VirtualClock>(0.05)); // 2 or 3 steps per frame
    Host& host = GameObject::Create().AddComponent<Host>();
    int steps = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda needs a name and
    // must live as long as the routine resumes. Calling a temporary lambda would leave it
    // dangling.
    auto counter = [&]() -> Routine
    {
        // The loop has no end of its own, but each turn suspends, so control returns to the World.
        for (;;)
        {
            co_await NextPhysicsStep();
            ++steps;
        }
    };
    host.StartRoutine(counter());
    for (int i = 0; i < 4; ++i)
        world.Tick();
    // Each frame is worth 2.5 steps; the total is 10 only if the unused half step carries over to
    // the next frame.
    EXPECT_EQ(steps, 10); // 0.2 s / 0.02 s
}

TEST(Routines, EndOfFrameResumesAfterTheFrameReactions)
{
    World world;
    struct Order : Component
    {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    Order& o = GameObject::Create().AddComponent<Order>();
    o.log = &log;
    auto eof = [&]() -> Routine
    {
        co_await EndOfFrame();
        log.push_back("end");
    };
    world.Tick();
    // Drops the line of the warm-up frame, so that only the frame with the routine is compared.
    log.clear();
    o.StartRoutine(eof());
    world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end"}));
}

TEST(Routines, StopByHandleStopAllDeactivationAndDestruction)
{
    World world;
    GameObject& a = GameObject::Create("a");
    Host& host = a.AddComponent<Host>();
    Trace t1, t2, t3;
    RoutineHandle h1 = host.StartRoutine(EveryFrame(t1, 100));
    // The routine has already run to its first wait here, but it has recorded nothing, which is
    // why its trace stays empty to the end.
    host.StopRoutine(h1);
    EXPECT_FALSE(h1.Running());

    host.StartRoutine(EveryFrame(t2, 100));
    // The one resume that the second trace gets; the two later ticks add none.
    world.Tick();
    a.SetActive(false);
    world.Tick();
    a.SetActive(true);
    world.Tick();
    EXPECT_EQ(t2.frames.size(), 1u); // stopped by deactivation, not restarted

    host.StartRoutine(EveryFrame(t3, 100));
    // The two stopped routines no longer count, only the one just started.
    EXPECT_EQ(world.Routines().Count(), 1u);
    world.Destroy(&a);
    world.Tick();
    EXPECT_EQ(world.Routines().Count(), 0u);
    EXPECT_TRUE(t1.frames.empty());
}

TEST(Routines, ARoutineCanStopItselfAndStartOthers)
{
    World world;
    Host& host = GameObject::Create().AddComponent<Host>();
    Trace inner;
    int after = 0;
    auto self = [&]() -> Routine
    {
        co_await NextFrame();
        // The inner routine gets as far as its first wait and is stopped on the next line, before
        // it can record a frame.
        host.StartRoutine(EveryFrame(inner, 2));
        host.StopAllRoutines(); // stops the one just started and this one
        ++after;                // still runs to the next suspension point
        co_await NextFrame();
        ++after;
    };
    host.StartRoutine(self());
    for (int i = 0; i < 4; ++i)
        world.Tick();
    // The second increment lies behind a wait from which the stopped routine is not resumed.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(inner.frames.empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, StartOnInactiveObjectIsRefused)
{
    World world;
    GameObject& a = GameObject::Create();
    Host& host = a.AddComponent<Host>();
    a.SetActive(false);
    Trace t;
    // Must exist before the call, so that the one message about the refusal is captured.
    Log::Capture log;
    EXPECT_FALSE(host.StartRoutine(EveryFrame(t, 1)));
    EXPECT_EQ(log.Lines().size(), 1u);
}
