/*
 * Runs tween sequences frame by frame on a virtual clock and checks values and callback order
 * against timelines worked out by hand. A test builds a sequence first, then ticks the world, and
 * callbacks record their name with the frame they fired in. Building has to be finished before the
 * first tick, because a started sequence takes no more additions. With the usual step of 0.125 s,
 * frame n shows the timeline at n * 0.125 s, which is how the expected numbers are derived.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// The default step of 1/8 s is exact in binary, so frame times add up without rounding and land
// right on the callback times. The world must stay declared before tweens, whose initialiser uses
// it.
struct SequenceWorld
{
    explicit SequenceWorld(double step = 0.125) : world(std::make_unique<VirtualClock>(step)) {}
    World world;
    TweenSystem& tweens = world.AddSystem<TweenSystem>();
    std::vector<std::string> events;

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }
    // The frame number is read when the callback fires, not when it is made. The callback keeps a
    // pointer to this object, so it must not run after the object is gone. The first tick counts
    // as frame 1.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { events.push_back(what + "@" + std::to_string(world.GetTime().frameCount)); };
    }
};

struct Value
{
    float v = 0.f;
    // The tween reads and writes v through this object's address, so the object has to stay in
    // place while the tween runs. Linear easing keeps the expected values simple fractions of the
    // way.
    TweenHandle To(float to, float duration)
    {
        return Tween::Float([this] { return v; }, [this](float x) { v = x; }, to, duration)
            .SetEase(Ease::Linear);
    }
};
} // namespace

TEST(Sequence, CallbacksFireInTimeOrder)
{
    SequenceWorld w;
    Value x;
    Sequence s = Tween::NewSequence();
    // The tween fills 0 to 0.5 s and the interval extends the end to 0.75 s. Inserting at 0.25 s
    // does not move the end, so the interval still begins at 0.5 s.
    s.AppendCallback(w.Note("start"))
        .Append(x.To(1.f, 0.5f))
        .AppendCallback(w.Note("after tween"))
        .InsertCallback(0.25f, w.Note("inserted"))
        .AppendInterval(0.25f)
        .AppendCallback(w.Note("after interval"))
        .InsertCallback(0.75f, w.Note("same time, added later"));
    s.OnComplete(w.Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    w.Frames(10);
    // Times 0.25, 0.5 and 0.75 s fall on frames 2, 4 and 6. Callbacks at the same time keep the
    // order in which they were added, and completion comes after all of them.
    EXPECT_EQ(w.events,
              (std::vector<std::string>{"start@1", "inserted@2", "after tween@4", "after interval@6",
                                        "same time, added later@6", "complete@6"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, OneLongFrameStillFiresEveryCallbackInOrder)
{
    SequenceWorld w(1.0); // clamped to 1/3 s a frame
    Sequence s = Tween::NewSequence();
    // Added as c, a, b to show that time decides the order, not the order of the calls. All three
    // times lie inside the single frame of 1/3 s.
    s.InsertCallback(0.3f, w.Note("c")).InsertCallback(0.1f, w.Note("a")).InsertCallback(0.2f, w.Note("b"));
    w.Frames(1);
    EXPECT_EQ(w.events, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
}

TEST(Sequence, AppendedTweensStartFromWhereThePreviousOneLeftIt)
{
    SequenceWorld w;
    Value x, y;
    Sequence s = Tween::NewSequence();
    // x rises to 4 until 0.5 s and falls back to 0 by 0.75 s. Join starts the first y tween
    // together with x at 0, and the second y tween is inserted from 0.125 to 0.25 s, overlapping
    // it.
    s.Append(x.To(4.f, 0.5f))
        .Join(y.To(1.f, 0.25f))
        .Append(x.To(0.f, 0.25f))
        .Insert(0.125f, y.To(3.f, 0.125f));
    // The second x tween must take 4 as its start when its turn comes, giving 2 halfway in frame
    // 5. Had it read x while the sequence was built, it would run from 0 to 0.
    const float xs[] = {1.f, 2.f, 3.f, 4.f, 2.f, 0.f};
    // Both y tweens end in frame 2, one at 1 and the other at 3. The one that starts later is
    // applied last, so 3 stays.
    const float ys[] = {0.5f, 3.f, 3.f, 3.f, 3.f, 3.f};
    for (int i = 0; i < 6; ++i)
    {
        w.Frames(1);
        EXPECT_FLOAT_EQ(x.v, xs[i]) << "frame " << i + 1;
        EXPECT_FLOAT_EQ(y.v, ys[i]) << "frame " << i + 1;
    }
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ANestedTweensDelayMovesItOnTheTimeline)
{
    SequenceWorld w;
    Value x;
    Sequence s = Tween::NewSequence();
    // The delay becomes part of the timeline: the tween occupies 0.5 to 0.75 s, and a callback
    // appended after it waits for the whole 0.75 s.
    TweenHandle late = x.To(1.f, 0.25f).SetDelay(0.5f);
    s.Append(late).AppendCallback(w.Note("end"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    w.Frames(4);
    EXPECT_FLOAT_EQ(x.v, 0.f);
    // Frame 5 is 0.625 s, halfway through the quarter second in which the tween moves.
    w.Frames(1);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    w.Frames(1);
    EXPECT_EQ(w.events, (std::vector<std::string>{"end@6"}));
}

TEST(Sequence, RestartLoopsRewindTheTweensAndFireCallbacksEachTime)
{
    SequenceWorld w;
    Value x;
    Sequence s = Tween::NewSequence();
    s.AppendCallback(w.Note("begin")).Append(x.To(2.f, 0.25f)).Append(x.To(4.f, 0.25f));
    s.SetLoops(2);
    // One pass takes 0.5 s, four frames. Frame 4 is both the end of the first pass and the start
    // of the second, so x already shows 0 and \"begin\" fires again there. The last pass has no
    // successor and stays at 4.
    const float xs[] = {1.f, 2.f, 3.f, 0.f, 1.f, 2.f, 3.f, 4.f};
    for (int i = 0; i < 8; ++i)
    {
        w.Frames(1);
        EXPECT_FLOAT_EQ(x.v, xs[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(w.events, (std::vector<std::string>{"begin@1", "begin@4"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards)
{
    SequenceWorld w;
    Value x;
    Sequence s = Tween::NewSequence();
    s.Append(x.To(2.f, 0.25f)).AppendCallback(w.Note("middle")).Append(x.To(4.f, 0.25f));
    s.SetLoops(3, LoopType::Yoyo);
    // Three passes of four frames: up, down, up. The way back crosses the callback at frame 6
    // without firing it, so only frames 2 and 10 are recorded.
    const float xs[] = {1.f, 2.f, 3.f, 4.f, 3.f, 2.f, 1.f, 0.f, 1.f, 2.f, 3.f, 4.f};
    for (int i = 0; i < 12; ++i)
    {
        w.Frames(1);
        EXPECT_FLOAT_EQ(x.v, xs[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(w.events, (std::vector<std::string>{"middle@2", "middle@10"})) << "forward passes only";
}

TEST(Sequence, CompletingJumpsToTheEndAndFiresWhatIsLeftInOrder)
{
    // A "perfect" label: rise, then fade; a second hit completes the running animation at once.
    SequenceWorld w;
    GameObject& label = GameObject::Create("Label");
    float alpha = 1.f;
    // Makes a new tween on each call, since a tween that is already in one sequence is refused by
    // another.
    auto fade = [&] {
        return Tween::Float([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.2f)
            .SetEase(Ease::Linear);
    };
    Sequence s = Tween::NewSequence();
    s.Append(Tween::MoveY(label.GetTransform(), 1.f, 0.5f).SetRelative().SetEase(Ease::OutBack))
        .AppendCallback(w.Note("risen"))
        .Append(fade());
    s.OnComplete(w.Note("hidden"));
    w.Frames(2);
    // After 0.25 s the rise is only half done. Complete runs the rest inside the call, so both
    // notes carry frame 2 although no further tick happens.
    s.Complete();
    EXPECT_FLOAT_EQ(label.GetTransform().Position().y, 1.f);
    EXPECT_FLOAT_EQ(alpha, 0.f);
    EXPECT_EQ(w.events, (std::vector<std::string>{"risen@2", "hidden@2"}));
    EXPECT_FALSE(s.IsActive());

    label.GetTransform().SetPosition({0.f, 0.f, 0.f});
    alpha = 1.f;
    Sequence again = Tween::NewSequence();
    again.Append(Tween::MoveY(label.GetTransform(), 1.f, 0.5f).SetRelative().SetEase(Ease::Linear))
        .Append(fade());
    // Two frames cover half of the 0.5 s rise, hence 0.5. A start left over from the first run
    // would show a larger height, and the fade has not begun, so alpha is still 1.
    w.Frames(2);
    EXPECT_FLOAT_EQ(label.GetTransform().Position().y, 0.5f)
        << "the second one starts from the initial position";
    EXPECT_FLOAT_EQ(alpha, 1.f);
}

TEST(Sequence, KillingASequenceStopsWhatItHolds)
{
    SequenceWorld w;
    Value x;
    bool childKilled = false;
    // The child would need a full second. Two frames bring x to 0.25, and it must still be there
    // after the ten frames that follow the kill.
    TweenHandle child = x.To(1.f, 1.f).OnKill([&] { childKilled = true; });
    Sequence s = Tween::NewSequence().Append(child).AppendCallback(w.Note("never"));
    w.Frames(2);
    EXPECT_TRUE(child.IsActive());
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(childKilled);
    w.Frames(10);
    EXPECT_FLOAT_EQ(x.v, 0.25f);
    EXPECT_TRUE(w.events.empty());
}

TEST(Sequence, EmptySequencesWithDelaysSwitchOneAfterAnother)
{
    // Three hammers 0.3 s apart; a second hit at 0.4 s kills the pending switches.
    SequenceWorld w(0.1);
    bool active[3] = {false, false, false};
    std::vector<TweenHandle> tweens(3);
    auto setAnimators = [&](bool enabled, float delay)
    {
        // An empty sequence has no length of its own, so it completes as soon as its delay is
        // over: 0, 0.3 and 0.6 s for the three. The callback copies i and enabled because it runs
        // after the loop and the call have ended.
        for (int i = 0; i < 3; ++i)
            tweens[static_cast<size_t>(i)] = Tween::NewSequence()
                                                 .SetDelay(static_cast<float>(i) * delay)
                                                 .OnComplete([&active, i, enabled] { active[i] = enabled; });
    };
    setAnimators(true, 0.3f);
    w.Frames(1); // 0.1 s
    EXPECT_TRUE(active[0]);
    EXPECT_FALSE(active[1]);
    w.Frames(2); // 0.3 s
    EXPECT_TRUE(active[1]);
    EXPECT_FALSE(active[2]);
    w.Frames(1); // 0.4 s: second hit
    // The old sequences are killed before setAnimators overwrites their handles. Afterwards the
    // one still waiting for 0.6 s could no longer be reached and would switch the third hammer on.
    for (TweenHandle& t : tweens)
        t.Kill();
    setAnimators(false, 0.f);
    w.Frames(1);
    EXPECT_FALSE(active[0]);
    EXPECT_FALSE(active[1]);
    EXPECT_FALSE(active[2]);
    // Ten more frames go well past 0.6 s, when the third switch would have fired.
    w.Frames(10);
    EXPECT_FALSE(active[2]) << "the killed switch of the third hammer never fires";
}

TEST(Sequence, RealTimeSequenceRunsWhileTheGameIsPaused)
{
    SequenceWorld w;
    Value x;
    Time::SetTimeScale(0.f);
    Sequence s = Tween::NewSequence();
    s.AppendInterval(0.25f).AppendCallback(w.Note("tick")).Append(x.To(1.f, 0.25f));
    // Switches the sequence to unscaled time, so it moves although the time scale is 0. The
    // interval ends in frame 2, and the tween takes the two frames after it.
    s.SetUpdate(true);
    w.Frames(4);
    EXPECT_EQ(w.events, (std::vector<std::string>{"tick@2"}));
    EXPECT_FLOAT_EQ(x.v, 1.f);
}

TEST(Sequence, RefusedAdditionsAreLoggedAndChangeNothing)
{
    SequenceWorld w;
    Value x, y, z;
    Log::Capture log;
    Sequence first = Tween::NewSequence();
    Sequence second = Tween::NewSequence();
    TweenHandle shared = x.To(1.f, 0.5f);
    first.Append(shared);
    // The tween already belongs to first, so second stays empty here and gets its length only when
    // first is added below.
    second.Append(shared);
    EXPECT_TRUE(log.Contains("already in a sequence"));
    first.Append(first);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    second.Append(first);
    // Cleared so that the next check can match only a message logged from here on.
    log.Clear();
    // Once first is inside second it is closed to additions, so its length cannot change behind
    // its holder's back.
    first.Append(z.To(5.f, 1.f));
    EXPECT_TRUE(log.Contains("before it goes into another sequence")) << "so no sequence can hold its holder";
    // A nested tween cannot be killed through its own handle. The call is logged and the tween
    // stays active.
    shared.Kill();
    EXPECT_TRUE(log.Contains("controlled by its sequence"));
    EXPECT_TRUE(shared.IsActive());

    TweenHandle running = y.To(1.f, 0.5f);
    // This tick starts both the loose tween and second, which sets up the two refusals that
    // follow.
    w.Frames(1);
    log.Clear();
    Sequence third = Tween::NewSequence();
    third.Append(running);
    EXPECT_TRUE(log.Contains("has already started"));
    second.AppendInterval(1.f);
    EXPECT_TRUE(log.Contains("only be built before it starts"));
    EXPECT_FLOAT_EQ(second.Duration(), 0.5f) << "first (0.5 s) inside second, nothing added later";
    // Together with the earlier tick this makes 0.5 s, the full length of both tweens.
    w.Frames(3);
    EXPECT_FLOAT_EQ(x.v, 1.f);
    EXPECT_FLOAT_EQ(y.v, 1.f) << "the refused tween keeps running on its own";
}

TEST(Sequence, EndlessLoopsInsideASequencePlayOnce)
{
    SequenceWorld w;
    Value x;
    Log::Capture log;
    // A tween without an end would leave the callback after it no position on the timeline, so -1
    // loops count as a single 0.25 s pass and the callback lands on frame 2.
    Sequence s = Tween::NewSequence().Append(x.To(1.f, 0.25f).SetLoops(-1)).AppendCallback(w.Note("after"));
    EXPECT_TRUE(log.Contains("endless loops inside a sequence play once"));
    w.Frames(2);
    EXPECT_EQ(w.events, (std::vector<std::string>{"after@2"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ACallbackMayCompleteOrKillItsOwnSequence)
{
    SequenceWorld w;
    Value x, y;
    Sequence s = Tween::NewSequence();
    // The callback sits at time 0 and completes the sequence from inside its own update. The tween
    // and the later callbacks are still carried out, all in frame 1.
    s.AppendCallback([&] { s.Complete(); }).Append(x.To(1.f, 0.5f)).AppendCallback(w.Note("after"));
    s.OnComplete(w.Note("done"));
    Sequence k = Tween::NewSequence();
    // Killing at 0.25 s leaves y halfway at 0.5 and drops the remaining callback. The lambda
    // refers to k itself, so k is declared before the chain is built.
    k.Append(y.To(1.f, 0.5f)).InsertCallback(0.25f, [&] { k.Kill(); }).AppendCallback(w.Note("never"));
    w.Frames(8);
    EXPECT_EQ(w.events, (std::vector<std::string>{"after@1", "done@1"}));
    EXPECT_FLOAT_EQ(x.v, 1.f);
    EXPECT_FLOAT_EQ(y.v, 0.5f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(k.IsActive());

    bool completed = false;
    // Declared on its own line because the lambda captures it by reference before it is assigned.
    // It holds the tween by the time the first update runs.
    TweenHandle self;
    self = x.To(0.f, 1.f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { completed = true; });
    w.Frames(10);
    EXPECT_FALSE(completed);
    // One frame moves x from 1 to 0.875, then the update callback kills the tween, so nine more
    // frames change nothing.
    EXPECT_FLOAT_EQ(x.v, 0.875f);
}
