/*
 * Checks tweens by ticking a world by hand and comparing values, handle states and callback counts
 * after a known number of frames. TweenWorld holds the world, its stepped clock and its
 * TweenSystem, while Value supplies the getter and setter that a float tween works through. A
 * typical test starts a tween with a static Tween call, chains settings on the returned handle,
 * runs frames and inspects the result. Delay and loop settings have to be chained before the tween
 * starts, because they are ignored afterwards. At 1/8 s a frame, a 0.5 s tween takes four frames
 * and a 1 s tween eight.
 */
#include "Platform/Tween/Tween.h"
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// Frames of 1/8 s: every time below is exact in binary, so tests can sample right at loop
// boundaries and ends.
struct TweenWorld
{
    explicit TweenWorld(double step = 0.125) : world(std::make_unique<VirtualClock>(step)) {}
    World world;
    // Members are initialised in declaration order, so this has to stay below world, which its
    // initialiser calls.
    TweenSystem& tweens = world.AddSystem<TweenSystem>();

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }
};

// A float for tweens to drive. Both functions capture this, so the Value must stay at the same
// address and outlive the tweens that still call them.
struct Value
{
    float v = 0.f;
    std::function<float()> Get()
    {
        return [this] { return v; };
    }
    std::function<void(float)> Set()
    {
        return [this](float x) { v = x; };
    }
};

float Linear(float from, float to, float t)
{
    return from + (to - from) * t;
}

// The direction an object faces after turning about y. Comparing directions instead of angles
// makes -90 and 270 count as the same result.
Vector3 Yaw(float degrees)
{
    return Math::Euler({0.f, degrees, 0.f}) * Math::Forward;
}
} // namespace

TEST(Tween, FloatFollowsItsEaseAndCompletesOnce)
{
    struct Case
    {
        Ease ease;
        // When true, SetEase is not called and the expected curve is still the one in ease, so the
        // OutQuad row pins down the default ease.
        bool useDefault;
    };
    const Case cases[] = {{Ease::Linear, false},
                          {Ease::OutQuad, true},
                          {Ease::InCubic, false},
                          {Ease::OutBack, false},
                          {Ease::InOutElastic, false}};
    // Each ease gets a fresh world, so the active count and the callback counters start from zero.
    for (const Case& c : cases)
    {
        TweenWorld w;
        Value x;
        int updates = 0, completes = 0, kills = 0;
        TweenHandle h = Tween::Float(x.Get(), x.Set(), 8.f, 1.f)
                            .OnUpdate([&] { ++updates; })
                            .OnComplete([&] { ++completes; })
                            .OnKill([&] { ++kills; });
        if (!c.useDefault)
            h.SetEase(c.ease);
        EXPECT_FLOAT_EQ(x.v, 0.f) << "nothing moves before the first frame";
        for (int frame = 1; frame <= 8; ++frame)
        {
            w.Frames(1);
            const float t = frame / 8.f;
            EXPECT_NEAR(x.v, 8.f * Evaluate(c.ease, t), 1e-4f)
                << "ease " << static_cast<int>(c.ease) << " t " << t;
            // The handle is already dead after the eighth frame, the same one that writes the end
            // value, and not one frame later.
            EXPECT_EQ(h.IsActive(), frame < 8);
        }
        // Three frames past the end would expose a tween that goes on updating or reports its end
        // twice. The counts below therefore stay at 8 updates, one completion and one kill: a
        // natural finish fires OnKill too.
        w.Frames(3);
        EXPECT_FLOAT_EQ(x.v, 8.f);
        EXPECT_EQ(updates, 8);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(w.tweens.ActiveCount(), 0);
    }
}

// The getter is sampled when the delay runs out, not when the tween is created. Here the value is
// 1 at creation and 3 when the 0.25 s delay ends after two frames, so the tween runs from 3 to 5.
TEST(Tween, StartValueIsReadWhenTheDelayEnds)
{
    TweenWorld w;
    Value x;
    x.v = 1.f;
    int starts = 0;
    TweenHandle h = Tween::Float(x.Get(), x.Set(), 5.f, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetDelay(0.25f)
                        .OnStart([&] { ++starts; });
    w.Frames(1);
    x.v = 3.f; // changed during the delay: the tween must start from here
    w.Frames(1);
    EXPECT_FLOAT_EQ(x.v, 3.f) << "still waiting at exactly the end of the delay";
    // OnStart has fired on the frame that ends the delay, although no tween time has passed and
    // the value has not moved.
    EXPECT_EQ(starts, 1);
    w.Frames(1);
    // One frame is 0.125 s of 0.5 s, a quarter of the way: 3 + (5 - 3) * 0.25 = 3.5.
    EXPECT_FLOAT_EQ(x.v, Linear(3.f, 5.f, 0.25f));
    // Elapsed leaves the delay out: three frames have run, but just one of them counts.
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.125f);
    w.Frames(3);
    EXPECT_FLOAT_EQ(x.v, 5.f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(starts, 1);
}

TEST(Tween, DelayLeftoverMovesTheTweenInTheSameFrame)
{
    // Steps of 0.2 s make the 0.3 s delay end in the middle of the second frame. If the remaining
    // 0.1 s were dropped, x would still be 0 after that frame.
    TweenWorld w(0.2);
    Value x;
    Tween::Float(x.Get(), x.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.3f);
    w.Frames(2); // 0.4 s: 0.1 s past the delay
    EXPECT_NEAR(x.v, 0.1f, 1e-5f);
}

TEST(Tween, EndlessRestartLoopStartsAgainFromItsStartValue)
{
    // The blink of an invulnerable racer: alpha to 0.4 over 0.25 s, looping without end.
    TweenWorld w;
    Color colour{1.f, 0.5f, 0.25f, 1.f};
    TweenHandle blink = Tween::Fade([&] { return colour; }, [&](const Color& c) { colour = c; }, 0.4f, 0.25f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1);
    // A loop lasts two frames. On the boundary the value shown is the start of the new loop, 1, so
    // the target 0.4 is never seen at these sample times.
    const float expected[] = {0.7f, 1.f, 0.7f, 1.f, 0.7f}; // 0.125, 0.25 (new loop), 0.375, ...
    for (float alpha : expected)
    {
        w.Frames(1);
        EXPECT_NEAR(colour.a, alpha, 1e-5f);
        EXPECT_FLOAT_EQ(colour.r, 1.f);
        EXPECT_FLOAT_EQ(colour.b, 0.25f);
    }
    EXPECT_TRUE(blink.IsActive());
    // Five frames are 0.625 s, which is two full loops of 0.25 s and half of a third.
    EXPECT_EQ(blink.CompletedLoops(), 2);
    colour.r = 0.f; // rgb are read afresh, alpha keeps looping from its first start value
    // The sixth frame reaches 0.75 s, the start of the fourth loop, so alpha is back at 1. Fade
    // replaces just the alpha of the colour it reads, which is why the new red survives.
    w.Frames(1);
    EXPECT_FLOAT_EQ(colour.r, 0.f);
    EXPECT_NEAR(colour.a, 1.f, 1e-5f);
    blink.Kill();
    w.Frames(1);
    EXPECT_NEAR(colour.a, 1.f, 1e-5f) << "killed where it was";
    EXPECT_FALSE(blink.IsActive());
}

TEST(Tween, YoyoLoopsComeBackAndCountEachLoop)
{
    TweenWorld w;
    Value x;
    int steps = 0, completes = 0;
    TweenHandle h = Tween::Float(x.Get(), x.Set(), 2.f, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetLoops(3, LoopType::Yoyo)
                        .OnStepComplete([&] { ++steps; })
                        .OnComplete([&] { ++completes; });
    // Four frames per loop: up to 2, back to 0, up to 2 again. Unlike a restart loop, the turning
    // points show the value reached, because the next loop begins from that same value.
    const float expected[] = {0.5f, 1.f, 1.5f, 2.f, 1.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 1.5f, 2.f};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        w.Frames(1);
        EXPECT_NEAR(x.v, expected[i], 1e-5f) << "frame " << i + 1;
    }
    // The last loop counts as a step as well, so three loops give three step callbacks besides the
    // single completion.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

// A plain Kill leaves the value alone and skips OnComplete. Kill(true) first moves to the final
// value and fires OnComplete, then OnKill. The event list checks both which callbacks fire and
// their order.
TEST(Tween, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd)
{
    TweenWorld w;
    Value a, b, endless;
    std::vector<std::string> events;
    TweenHandle ha = Tween::Float(a.Get(), a.Set(), 4.f, 1.f)
                         .SetEase(Ease::Linear)
                         .OnComplete([&] { events.push_back("a complete"); })
                         .OnKill([&] { events.push_back("a kill"); });
    TweenHandle hb = Tween::Float(b.Get(), b.Set(), 4.f, 1.f)
                         .SetEase(Ease::Linear)
                         .SetLoops(3, LoopType::Yoyo)
                         .OnComplete([&] { events.push_back("b complete"); })
                         .OnKill([&] { events.push_back("b kill"); });
    TweenHandle he = Tween::Float(endless.Get(), endless.Set(), 4.f, 1.f).SetEase(Ease::Linear).SetLoops(-1);
    // Two frames are a quarter of the 1 s tweens, so a stands at 4 * 0.25 = 1 when it is killed.
    w.Frames(2);
    ha.Kill();
    hb.Kill(true);
    w.Frames(2);
    he.Complete();
    EXPECT_FLOAT_EQ(a.v, 1.f);
    EXPECT_FLOAT_EQ(b.v, 4.f) << "three yoyo loops end at the end value";
    EXPECT_FLOAT_EQ(endless.v, 4.f) << "an endless tween completes at the end of its loop";
    EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FALSE(hb.IsActive());
    EXPECT_FALSE(he.IsActive());
    ha.Kill(true); // a dead handle does nothing
    EXPECT_FLOAT_EQ(a.v, 1.f);
}

// Completing works before the tween has started: after one frame of a 5 s delay, Complete still
// writes the end value and fires OnComplete within the call, with no further frame needed.
TEST(Tween, CompleteBeforeTheDelayEndsStillGoesToTheEnd)
{
    TweenWorld w;
    Value x;
    x.v = 2.f;
    bool completed = false;
    TweenHandle h =
        Tween::Float(x.Get(), x.Set(), 6.f, 1.f).SetDelay(5.f).OnComplete([&] { completed = true; });
    w.Frames(1);
    h.Complete();
    EXPECT_FLOAT_EQ(x.v, 6.f);
    EXPECT_TRUE(completed);
}

TEST(Tween, RealTimeTweensAndDelayedCallsIgnoreTheTimeScale)
{
    TweenWorld w;
    // At scale 0 game time stands still while the clock goes on stepping, which separates the two
    // kinds of time.
    Time::SetTimeScale(0.f);
    Value game, real;
    int realCalls = 0, gameCalls = 0;
    Tween::Float(game.Get(), game.Set(), 1.f, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on real time; the one above keeps the default, game time.
    Tween::Float(real.Get(), real.Set(), 1.f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    // DelayedCall has the opposite default: without a third argument it counts real time, and the
    // false passed below selects game time.
    TweenHandle realCall = Tween::DelayedCall(0.5f, [&] { ++realCalls; });
    TweenHandle gameCall = Tween::DelayedCall(
        0.5f, [&] { ++gameCalls; }, false);
    // Three frames are 0.375 s, just short of the 0.5 s wait; the fourth frame reaches it exactly.
    w.Frames(3);
    EXPECT_EQ(realCalls, 0);
    w.Frames(1);
    EXPECT_EQ(realCalls, 1) << "fires after 0.5 s of real time with the game paused";
    EXPECT_FALSE(realCall.IsActive());
    EXPECT_FLOAT_EQ(real.v, 1.f);
    EXPECT_FLOAT_EQ(game.v, 0.f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_TRUE(gameCall.IsActive());
    Time::SetTimeScale(2.f);
    // At scale 2 a 0.125 s frame gives 0.25 s of game time, so two frames finish both 0.5 s
    // game-time waits.
    w.Frames(2);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_FLOAT_EQ(game.v, 1.f);
    w.Frames(4);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 1);
}

TEST(Tween, BoundTweenStopsWithoutCompletingWhenItsObjectIsDestroyed)
{
    TweenWorld w;
    GameObject& mover = GameObject::Create("Mover");
    GameObject& holder = GameObject::Create("Holder");
    Component& part = holder.AddComponent<Component>();
    Value x;
    bool moveCompleted = false, moveKilled = false, floatCompleted = false;
    // No SetLink here: Tween::Move ties itself to the object of the transform it moves. The float
    // tween below goes through plain functions, so it has to be linked by hand.
    TweenHandle move = Tween::Move(mover.GetTransform(), {0.f, 0.f, 10.f}, 1.f)
                           .OnComplete([&] { moveCompleted = true; })
                           .OnKill([&] { moveKilled = true; });
    TweenHandle value =
        Tween::Float(x.Get(), x.Set(), 1.f, 1.f).SetLink(part).OnComplete([&] { floatCompleted = true; });
    w.Frames(2);
    Destroy(&mover);
    Destroy(&part); // the component alone: its object lives on
    EXPECT_TRUE(move.IsActive()) << "destruction happens at the end of the frame";
    w.Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    // The value is recorded instead of computed, so the test does not depend on whether the tween
    // still moved in the frame that destroyed its component.
    const float frozen = x.v;
    // Ten more frames go well past the 1 s length, so a tween that had survived would have moved x
    // and fired its completion by now.
    w.Frames(10);
    EXPECT_FLOAT_EQ(x.v, frozen);
    EXPECT_FALSE(moveCompleted);
    EXPECT_FALSE(floatCompleted);
    // Losing the object counts as a kill: OnKill still runs, which leaves it as the place for
    // clean-up that must happen either way.
    EXPECT_TRUE(moveKilled);
    EXPECT_EQ(w.tweens.ActiveCount(), 0);
}

TEST(Tween, SpeedBasedTweenTakesItsDurationFromTheDistance)
{
    // The bone return: from the current yaw to 0 at 120 degrees per second.
    TweenWorld w;
    Value yaw;
    yaw.v = 60.f;
    bool done = false;
    // With SetSpeedBased the last argument is a speed in units per second, not a duration.
    TweenHandle h = Tween::Float(yaw.Get(), yaw.Set(), 0.f, 120.f)
                        .SetSpeedBased()
                        .SetEase(Ease::Linear)
                        .OnComplete([&] { done = true; });
    w.Frames(1);
    // The length depends on the start value, so it is read after the first frame: 60 degrees at
    // 120 per second take 0.5 s. That frame covers 120 * 0.125 = 15 degrees, which leaves 45.
    EXPECT_FLOAT_EQ(h.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(yaw.v, 45.f);
    w.Frames(2);
    EXPECT_FALSE(done);
    w.Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(yaw.v, 0.f);
}

TEST(Tween, TransformTweensMoveRotateAndScale)
{
    TweenWorld w;
    GameObject& parent = GameObject::Create("Parent");
    // The parent is offset so that world and local positions differ: the child's local (1, 2, 3)
    // is (11, 2, 3) in the world. Mixing up the two spaces would miss by 10 in x.
    parent.GetTransform().SetPosition({10.f, 0.f, 0.f});
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    Transform& t = child.GetTransform();
    t.SetLocalPosition({1.f, 2.f, 3.f});

    Tween::Move(t, {12.f, 4.f, 8.f}, 1.f).SetEase(Ease::Linear);
    Tween::Scale(t, 3.f, 1.f).SetEase(Ease::Linear);
    w.Frames(4);
    // Move works in world space, and halfway from (11, 2, 3) to (12, 4, 8) lies (11.5, 3, 5.5).
    // Scale goes from 1 to 3, so it stands at 2.
    EXPECT_NEAR(glm::length(t.Position() - Vector3(11.5f, 3.f, 5.5f)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(t.LocalScale() - Vector3(2.f)), 0.f, 1e-5f);
    w.Frames(4);
    EXPECT_NEAR(glm::length(t.LocalPosition() - Vector3(2.f, 4.f, 8.f)), 0.f, 1e-5f);

    // One axis: the others stay free for game code to change meanwhile.
    Tween::LocalMoveY(t, -0.36f, 1.f).SetEase(Ease::Linear);
    w.Frames(4);
    // Changes x and z halfway through while passing y back unchanged. A tween that wrote the whole
    // position would overwrite the 7 and the 9.
    t.SetLocalPosition({7.f, t.LocalPosition().y, 9.f});
    w.Frames(4);
    EXPECT_NEAR(glm::length(t.LocalPosition() - Vector3(7.f, -0.36f, 9.f)), 0.f, 1e-5f);

    // Relative: rises by 1 from wherever it is when it starts.
    Tween::MoveY(t, 1.f, 0.5f).SetRelative();
    w.Frames(4);
    // The start is y = -0.36, left by the previous tween, so a relative move of 1 ends at 0.64. No
    // ease is set because just the end is checked.
    EXPECT_NEAR(t.Position().y, 0.64f, 1e-5f);
}

// The default mode takes the shorter arc to the target orientation, while Beyond360 interpolates
// the angles themselves and can make several turns. Samples on the way are needed because the end
// orientation alone cannot tell the two apart.
TEST(Tween, RotationsTakeTheShortestWayOrTurnThroughTheAngles)
{
    TweenWorld w;
    Transform& shortest = GameObject::Create("Shortest").GetTransform();
    Transform& coin = GameObject::Create("Coin").GetTransform();
    Transform& bumper = GameObject::Create("Bumper").GetTransform();
    Tween::Rotate(shortest, {0.f, 270.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Tween::Rotate(coin, {0.f, 720.f, 0.f}, 1.f, RotateMode::Beyond360).SetEase(Ease::Linear);
    bumper.SetEulerAngles({0.f, 0.f, 180.f});
    // From 180 to 0 both directions are equally long, so the shortest arc would leave the
    // direction open. Turning through the angles passes 135 and then 90.
    Tween::LocalRotate(bumper, {0.f, 0.f, 0.f}, 1.f, RotateMode::Beyond360).SetEase(Ease::Linear);
    w.Frames(2); // a quarter of the way
    EXPECT_NEAR(glm::length(shortest.Forward() - Yaw(-22.5f)), 0.f, 1e-4f) << "-90 is shorter than +270";
    EXPECT_NEAR(glm::length(coin.Forward() - Yaw(180.f)), 0.f, 1e-4f) << "a quarter of two turns";
    EXPECT_NEAR(bumper.LocalEulerAngles().z, 135.f, 1e-3f) << "turns back the way it came";
    w.Frames(2);
    EXPECT_NEAR(glm::length(coin.Forward() - Yaw(0.f)), 0.f, 1e-4f) << "one full turn at half time";
    EXPECT_NEAR(bumper.LocalEulerAngles().z, 90.f, 1e-3f);
    w.Frames(4);
    EXPECT_NEAR(glm::length(shortest.Forward() - Yaw(270.f)), 0.f, 1e-4f);
    // A quaternion and its negation are the same rotation, so the absolute dot product with the
    // identity is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(bumper.LocalRotation(), Quaternion(1.f, 0.f, 0.f, 0.f))), 1.f, 1e-5f);
}

TEST(Tween, CustomCurveEase)
{
    TweenWorld w;
    Value x;
    // Holds at 0 for the first half, then jumps to 1.
    AnimationCurve step{Keyframe(0.f, 0.f, 0.f, INFINITY), Keyframe(0.5f, 1.f), Keyframe(1.f, 1.f)};
    Tween::Float(x.Get(), x.Set(), 10.f, 1.f).SetEase(step);
    w.Frames(2);
    EXPECT_FLOAT_EQ(x.v, 0.f);
    // Five frames are 0.625 s, past the key at 0.5, so the curve gives 1 and x jumps to 10 with no
    // value in between.
    w.Frames(3);
    EXPECT_FLOAT_EQ(x.v, 10.f);
}

// The tween on y is created while the first frame is being processed and must not take part in it.
// Its first step comes on the next frame: 0.125 s of 0.25 s, which gives 0.5.
TEST(Tween, TweensMadeInACallbackStartOnTheNextFrame)
{
    TweenWorld w;
    Value x, y;
    Tween::Float(x.Get(), x.Set(), 1.f, 0.125f)
        .OnComplete([&] { Tween::Float(y.Get(), y.Set(), 1.f, 0.25f).SetEase(Ease::Linear); });
    w.Frames(1);
    EXPECT_FLOAT_EQ(x.v, 1.f);
    EXPECT_FLOAT_EQ(y.v, 0.f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(y.v, 0.5f);
}

TEST(Tween, KillLinkedKillsOnlyThatObjectsTweens)
{
    TweenWorld w;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    TweenHandle a1 = Tween::Move(a.GetTransform(), {1.f, 0.f, 0.f}, 1.f);
    TweenHandle a2 = Tween::Scale(a.GetTransform(), 2.f, 1.f);
    TweenHandle b1 = Tween::Move(b.GetTransform(), {1.f, 0.f, 0.f}, 1.f);
    // The result is the number of tweens killed. Both are tied to A through its transform, and the
    // true completes them, so the scale reads 2 without another frame. The tween on B is left for
    // KillAll to count.
    EXPECT_EQ(Tween::KillLinked(a, true), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 2.f);
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_FALSE(b1.IsActive());
}

TEST(Tween, PauseHoldsTheTween)
{
    TweenWorld w;
    Value x;
    TweenHandle h = Tween::Float(x.Get(), x.Set(), 1.f, 0.5f).SetEase(Ease::Linear);
    w.Frames(1);
    h.Pause();
    // A paused tween is still active, so IsActive alone does not tell whether it is moving.
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    w.Frames(3);
    EXPECT_FLOAT_EQ(x.v, 0.25f);
    h.Play();
    // The three paused frames do not count towards the tween. It goes on from 0.25 and one frame
    // later stands at 0.5, with no jump to catch up.
    w.Frames(1);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
}

TEST(Tween, TimingCannotChangeOnceStarted)
{
    TweenWorld w;
    Value x;
    TweenHandle h = Tween::Float(x.Get(), x.Set(), 1.f, 0.5f).SetEase(Ease::Linear);
    w.Frames(1);
    Log::Capture log;
    h.SetDelay(3.f).SetLoops(4);
    // Each refused setter logs its own message, and the chain goes on after the first refusal.
    EXPECT_EQ(log.Count("ignored once the tween has started"), 2u);
    // One frame plus three make the original 0.5 s. A delay or extra loops taken over by mistake
    // would keep the handle active here.
    w.Frames(3);
    EXPECT_FALSE(h.IsActive()) << "finished on its original timing";
}

TEST(Tween, WithoutATweenSystemCallsLogAndReturnDeadHandles)
{
    Log::Capture log;
    Value x;
    {
        World world;
        TweenHandle h = Tween::Float(x.Get(), x.Set(), 1.f, 1.f).SetEase(Ease::Linear).OnComplete([] {});
        // Sequences go through the same check, and chaining on the dead result is harmless: x
        // stays untouched and nothing more is logged for the later calls in the chain.
        Sequence s = Tween::NewSequence().AppendInterval(1.f);
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(s.IsActive());
        h.Kill(true);
        world.Tick();
    }
    // Here the world itself is gone, not just the system, and the call still returns a dead
    // handle.
    TweenHandle none = Tween::DelayedCall(1.f, [] {});
    EXPECT_FALSE(none.IsActive());
    // One message each for Float, NewSequence and DelayedCall.
    EXPECT_EQ(log.Count("no TweenSystem"), 3u);
    EXPECT_FLOAT_EQ(x.v, 0.f);
}

TEST(Tween, HandlesReadDeadOnceTheirWorldIsGone)
{
    // Declared outside the block so that it outlives both the world and the Value that its tween
    // refers to.
    TweenHandle h;
    {
        TweenWorld w;
        Value x;
        h = Tween::Float(x.Get(), x.Set(), 1.f, 1.f);
        EXPECT_TRUE(h.IsActive());
        EXPECT_TRUE(h == h);
        EXPECT_FALSE(h == TweenHandle());
    }
    EXPECT_FALSE(h.IsActive());
    // The getter and setter now refer to a destroyed Value, so a completing kill must not reach
    // them.
    h.Kill(true);
}

TEST(Tween, ToTweensVectorsColoursAndRotationsThroughLambdas)
{
    TweenWorld w;
    Vector2 fill{0.f, 0.f};
    Vector3 offset{0.f};
    Color tint{0.f, 0.f, 0.f, 0.f};
    // The scalar part w comes first, so this is the identity rotation.
    Quaternion turn{1.f, 0.f, 0.f, 0.f};
    Tween::To([&] { return fill; }, [&](const Vector2& v) { fill = v; }, Vector2(2.f, 4.f), 1.f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return offset; }, [&](const Vector3& v) { offset = v; }, Vector3(8.f), 1.f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return tint; }, [&](const Color& c) { tint = c; }, Color{1.f, 1.f, 1.f, 1.f}, 1.f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return turn; }, [&](const Quaternion& q) { turn = q; }, Math::Euler({0.f, 90.f, 0.f}),
              1.f)
        .SetEase(Ease::Linear);
    // Four of eight frames bring each type to its midpoint. The colour can be compared exactly
    // because 0.5 has an exact binary form; the rotation ends up at 45 of its 90 degrees.
    w.Frames(4);
    EXPECT_FLOAT_EQ(fill.y, 2.f);
    EXPECT_FLOAT_EQ(offset.z, 4.f);
    EXPECT_EQ(tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(glm::length(turn * Math::Forward - Yaw(45.f)), 0.f, 1e-5f);
}
