/*
 * Steps delay timers frame by frame on a virtual clock and checks when they tick, end, pause, skip
 * or cancel, and in what order their callbacks come. Journaled makes a delayed action whose events
 * write to journal and ticks; a test configures it with chained calls, starts it with Begin,
 * advances with Frames or FramesUntil and compares the records. A timer that runs out or is
 * cancelled removes its own object, which tests see as a Handle turning false, while End leaves
 * the object in place.
 */
#include "Assets/QuenloPackages/Tech/Delay.h"
#include "Assets/QuenloPackages/Tech/DelayAction.h"
#include "Assets/QuenloPackages/Tech/DelayManager.h"
#include "Assets/QuenloPackages/Tech/ExtendedAction.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace QuenloPackages::Tech;
using Platform::GameObject;
using Platform::Handle;

namespace
{
// 20 frames per second of real time; each frame runs 2 or 3 physics steps of 0.02 s.
class DelayTest : public ::testing::Test
{
protected:
    DelayTest() : world(std::make_unique<Platform::VirtualClock>(0.05)) { world.Tick(); }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }
    // Runs frames until `done` holds (at most `limit`); returns how many ran.
    template <class F> int FramesUntil(F done, int limit = 1000)
    {
        // The condition is checked before ticking, so 0 means it held already. A result equal to
        // limit can mean it was not met, which is how the scaled delay at time scale 0 is
        // recognised.
        int n = 0;
        while (!done() && n < limit)
        {
            world.Tick();
            ++n;
        }
        return n;
    }
    // Records every callback of a delayed action in order.
    DelayAction& Journaled(float seconds)
    {
        // The action is the function handed over here; the callbacks added after it are events
        // around it. Begin is left to the caller, who can still set frequency, clock and
        // predicates first.
        DelayAction& d = DelayManager::CreateDelayer([this] { journal.push_back("Action"); }, seconds);
        d.OnDelayRunning.Add({this, [this](float r) { ticks.push_back(r); }});
        d.OnDelayCompleted.Add({this, [this] { journal.push_back("Completed"); }});
        d.OnDelaySkipped.Add({this, [this] { journal.push_back("Skipped"); }});
        d.OnDelayCancelled.Add({this, [this] { journal.push_back("Cancelled"); }});
        d.OnActionStart.Add({this, [this] { journal.push_back("ActionStart"); }});
        d.OnActionCompleted.Add({this, [this] { journal.push_back("ActionCompleted"); }});
        return d;
    }
    int Count(const std::string& what) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& j : journal)
            n += j == what;
        return n;
    }

    Platform::World world;
    std::vector<std::string> journal;
    std::vector<float> ticks;
    // The order when the time runs out: the delay completes first, and then the action runs
    // between its own two events.
    const std::vector<std::string> timedOut = {"Completed", "ActionStart", "Action", "ActionCompleted"};
};

void ExpectTicks(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // Stops the helper on a size mismatch, as the loop indexes both vectors by the length of
    // actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << "tick " << i;
}
} // namespace

TEST_F(DelayTest, TicksAtItsFrequencyAndRunsTheActionOnceWhenTheTimeIsUp)
{
    DelayAction& d = Journaled(1.f);
    // A Handle rather than a reference, because the object is gone by the end of the test and the
    // Handle can still be asked.
    Handle<GameObject> object(&d.GetGameObject());
    EXPECT_EQ(object->Name(), "Delayer : Pending");
    EXPECT_EQ(d.State(), DelayState::WaitToStart);
    d.Frequency(0.25f).Begin();
    ExpectTicks(ticks, {1.f}); // the first tick runs inside Begin
    EXPECT_EQ(d.State(), DelayState::Running);

    // Five frames of 0.05 s make one interval of 0.25 s, so one more tick arrives.
    Frames(5);
    ExpectTicks(ticks, {1.f, 0.75f});
    EXPECT_EQ(object->Name(), "Delayer Running : 0.75");
    Frames(14);
    ExpectTicks(ticks, {1.f, 0.75f, 0.5f, 0.25f});
    EXPECT_TRUE(journal.empty()); // 0.95 s
    Frames(1);
    EXPECT_EQ(journal, timedOut); // 1.0 s
    EXPECT_FALSE(object);         // destroyed at the end of that frame
    // Another 1.5 s shows that the action isn't repeated.
    Frames(30);
    EXPECT_EQ(Count("Action"), 1);
}

TEST_F(DelayTest, ScaledDelaysFollowGameTimeAndUnscaledOnesRealTime)
{
    struct Case
    {
        TimeScale clock;
        float timeScale;
        int framesToEnd; // -1: never within 200 frames
    };
    // A scaled delay at 0.5 gains 0.025 s a frame, so 1 s takes 40 frames; at 0 it gains nothing.
    // The unscaled ones take 1 / 0.05 = 20 frames whatever the scale.
    const Case cases[] = {{TimeScale::Unscaled, 1.f, 20},  {TimeScale::Unscaled, 0.f, 20},
                          {TimeScale::Unscaled, 0.5f, 20}, {TimeScale::Scaled, 1.f, 20},
                          {TimeScale::Scaled, 0.5f, 40},   {TimeScale::Scaled, 0.f, -1}};
    for (const Case& c : cases)
    {
        // The loop end is read from the journal, so an Action left from the case before would end
        // this one at 0 frames.
        journal.clear();
        Platform::Time::SetTimeScale(c.timeScale);
        DelayAction& d = Journaled(1.f);
        d.Timescale(c.clock).Frequency(0.1f).Begin();
        const int frames = FramesUntil([&] { return Count("Action") > 0; }, 200);
        EXPECT_EQ(c.framesToEnd < 0 ? frames == 200 : frames == c.framesToEnd, true)
            << "clock " << static_cast<int>(c.clock) << " scale " << c.timeScale << " ended after " << frames;
        // With game time stopped this delay can't run out, so it is ended by hand.
        if (c.framesToEnd < 0)
            d.Cancel();
        Frames(1);
    }
    // The scale is set through a static call and stands at 0 after the last case, so it is put
    // back.
    Platform::Time::SetTimeScale(1.f);
}

TEST_F(DelayTest, PauseKeepsTheElapsedTimeAndResumeCountsOnlyTheRest)
{
    for (TimeScale clock : {TimeScale::Unscaled, TimeScale::Scaled})
    {
        journal.clear();
        DelayAction& d = Journaled(10.f);
        Handle<GameObject> object(&d.GetGameObject());
        d.Timescale(clock).Frequency(0.5f).Begin();
        // 60 frames use up 3 s of the 10, which is why the paused name reads 7 and the rest after
        // the resume takes 7 / 0.05 = 140 frames. Had the 200 paused frames counted, the time
        // would have run out during the pause.
        Frames(60); // 3 s
        d.Pause();
        EXPECT_EQ(d.State(), DelayState::Paused);
        EXPECT_EQ(object->Name(), "Delayer Paused At : 7");
        d.Pause();   // a second pause adds nothing
        Frames(200); // 10 s paused: nothing happens
        EXPECT_TRUE(journal.empty());
        d.Resume();
        EXPECT_EQ(d.State(), DelayState::Running);
        const int frames = FramesUntil([&] { return Count("Action") > 0; });
        EXPECT_EQ(frames, 140) << "7 s after the resume";
        EXPECT_EQ(Count("Action"), 1);
        Frames(1);
        EXPECT_FALSE(object);
    }
}

TEST_F(DelayTest, SkipPredicateSkipsEvenBeforeBegin)
{
    bool tap = false;
    DelayAction& d = Journaled(5.f);
    Handle<GameObject> object(&d.GetGameObject());
    // Begin is not called in this test: the predicate is polled while the delay still waits to
    // start, and a skip then runs the action all the same.
    d.SkipIf([&] { return tap; });
    Frames(3);
    EXPECT_TRUE(journal.empty());
    tap = true;
    Frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Skipped", "Completed", "ActionStart", "Action", "ActionCompleted"}));
    EXPECT_FALSE(object);
}

TEST_F(DelayTest, SkipAndCancelInOneFrameRunTheSkipFirstThenTheCancel)
{
    bool now = false;
    DelayAction& d = Journaled(5.f);
    Handle<GameObject> object(&d.GetGameObject());
    d.SkipIf([&] { return now; }).CancelIf([&] { return now; }).Frequency(0.1f).Begin();
    Frames(4);
    now = true;
    Frames(1);
    // The skip runs the action in full, yet the object lasts until the end of the frame, so the
    // cancel predicate is still heard and adds Cancelled after an action that has already run.
    EXPECT_EQ(journal, (std::vector<std::string>{"Skipped", "Completed", "ActionStart", "Action",
                                                 "ActionCompleted", "Cancelled"}));
    EXPECT_FALSE(object);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(DelayTest, CancelPredicateEndsWithoutTheAction)
{
    bool cancel = false;
    DelayAction& d = Journaled(1.f);
    Handle<GameObject> object(&d.GetGameObject());
    d.CancelIf([&] { return cancel; }).Frequency(0.1f).Begin();
    // Half of the 1 s delay has passed when the cancel comes.
    Frames(10);
    cancel = true;
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Cancelled"}));
    EXPECT_FALSE(object);
    const size_t ticksAtCancel = ticks.size();
    // Two more seconds go well past the original end, so a routine still alive would show up as
    // further ticks or an Action.
    Frames(40);
    EXPECT_EQ(ticks.size(), ticksAtCancel);
    EXPECT_EQ(Count("Action"), 0);
}

TEST_F(DelayTest, ZeroOrNegativeDelayRunsInsideBegin)
{
    for (float seconds : {0.f, -1.f})
    {
        journal.clear();
        ticks.clear();
        Journaled(seconds).Begin();
        // Checked before a frame runs, so the whole sequence has to happen inside Begin, without a
        // running tick.
        EXPECT_EQ(journal, timedOut) << seconds;
        EXPECT_TRUE(ticks.empty()) << seconds;
        // Gives the finished delay a frame in which its object can be removed, so that the object
        // count ends at zero.
        Frames(1);
    }
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(DelayTest, IntervalLongerThanTheDelayEndsAtTheFirstTick)
{
    // The time is compared at ticks, not between them: with 2 s between ticks a delay of 0.5 s
    // ends after 2 / 0.05 = 40 frames instead of 10.
    Journaled(0.5f).Frequency(2.f).Begin();
    EXPECT_EQ(FramesUntil([&] { return Count("Action") > 0; }), 40);
}

TEST_F(DelayTest, MisuseIsLoggedAndChangesNothing)
{
    Platform::Log::Capture log;
    // Game time stands still, so a change to the scaled clock that got through would keep the
    // delay from ending.
    Platform::Time::SetTimeScale(0.f);
    DelayAction& d = Journaled(1.f);
    d.Resume();
    EXPECT_TRUE(log.Contains("Delayer can't resume, it's not paused)"));
    EXPECT_EQ(d.State(), DelayState::WaitToStart);

    d.Frequency(0.1f).Begin();
    d.Begin();
    EXPECT_EQ(log.Count("Delayer can't start (it's either ended or already running)"), 1u);
    d.Timescale(TimeScale::Scaled);
    EXPECT_TRUE(log.Contains("Can't modify Delay's timescale while timer is running."));
    EXPECT_EQ(d.ScaleTime(), TimeScale::Unscaled);
    // Still real time, one routine: ends on time with ticks of a single timer.
    EXPECT_EQ(FramesUntil([&] { return Count("Action") > 0; }), 20);
    // Ticks at 1.0, 0.9 and so on down to 0.1 make ten; a second routine started by the repeated
    // Begin would add its own.
    EXPECT_EQ(ticks.size(), 10u);
    Platform::Time::SetTimeScale(1.f);
}

TEST_F(DelayTest, SkippingTwiceRunsTheTimeOutOnce)
{
    DelayAction& d = Journaled(3.f);
    d.Begin();
    d.Skip();
    // The object is still there within the frame, so the skip event fires again, but the time has
    // already run out and the action is not run twice.
    d.Skip();
    EXPECT_EQ(Count("Skipped"), 2);
    EXPECT_EQ(Count("Action"), 1);
}

TEST_F(DelayTest, PlainDelayEndsAndEndKeepsTheObject)
{
    Delay& done = DelayManager::CreateDelayer(0.2f);
    Handle<GameObject> doneObject(&done.GetGameObject());
    int completed = 0;
    std::string nameAtCompletion;
    // State and name are read inside the callback, as they must already show the end when
    // listeners are told and the object is gone afterwards.
    done.OnDelayCompleted.Add({this, [&]
                               {
                                   ++completed;
                                   nameAtCompletion = done.GetGameObject().Name();
                                   EXPECT_EQ(done.State(), DelayState::End);
                               }});
    done.Frequency(0.1f).Begin();
    Frames(3);
    EXPECT_EQ(completed, 0);
    Frames(1); // 0.2 s
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(nameAtCompletion, "Delayer Ended");
    EXPECT_FALSE(doneObject);

    Delay& ended = DelayManager::CreateDelayer(0.2f);
    Handle<Delay> endedDelay(&ended);
    ended.OnDelayCompleted.Add({this, [&] { ++completed; }});
    ended.Frequency(0.1f).Begin();
    // End stops the timer without completing it: 20 frames, or 1 s, pass the 0.2 s delay and
    // completed stays at 1.
    ended.End();
    Frames(20);
    // An assertion that leaves the test, because the Handle is dereferenced next.
    ASSERT_TRUE(endedDelay);
    EXPECT_EQ(endedDelay->GetGameObject().Name(), "Delayer Ended");
    EXPECT_EQ(completed, 1);
    // Still polled after End: a skip now times it out and removes it.
    endedDelay->SkipIf([] { return true; });
    Frames(1);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(endedDelay);
}

TEST_F(DelayTest, OneLinerOutlivesItsCaller)
{
    GameObject& caller = GameObject::Create("Caller");
    int runs = 0;
    double ranAt = 0.0;
    const double begun = Platform::Time::RealtimeSinceStartup();
    // The returned delay isn't kept: it lives on an object of its own, so destroying the caller
    // below doesn't end it.
    ExtendedAction::Delay([&] { ++runs, ranAt = Platform::Time::RealtimeSinceStartup(); }, 0.33f)
        .Frequency(0.1f)
        .Begin();
    Platform::Destroy(&caller);
    Frames(20);
    EXPECT_EQ(runs, 1);
    // The delay may not end early, with 1e-9 allowed for rounding. It may end late by one interval
    // of 0.1 s, as the time is checked at ticks, plus one frame of 0.05 s.
    EXPECT_GE(ranAt - begun, 0.33 - 1e-9);
    EXPECT_LE(ranAt - begun, 0.33 + 0.1 + 0.05);
    EXPECT_EQ(world.ObjectCount(), 0u);
}
