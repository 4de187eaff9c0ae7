/*
 * Checks delayed callbacks tied to a component: each fires once after its delay in game time or,
 * on request, real time. Cancelling the handle or deactivating the object drops a pending call.
 */
#include "Platform/Core/TimedCall.h"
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
} // namespace

TEST(TimedCall, RunsOnceAfterItsTimeUnlessCancelledOrItsObjectGoes)
{
    World world(std::make_unique<VirtualClock>(0.1));
    Time::SetTimeScale(0.5f);
    GameObject& object = GameObject::Create();
    Host& host = object.AddComponent<Host>();
    std::vector<std::string> calls;
    InvokeAfter(host, 0.3, [&] { calls.push_back("game"); });
    InvokeAfter(
        host, 0.3, [&] { calls.push_back("real"); }, true);
    RoutineHandle cancelled = InvokeAfter(host, 0.1, [&] { calls.push_back("cancelled"); });
    CancelTimedCall(host, cancelled);
    for (int i = 0; i < 3; ++i)
        world.Tick();
    // Three frames are 0.3 s of real time but only 0.15 s of game time; the game call needs six.
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    for (int i = 0; i < 4; ++i)
        world.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "game"}));
    CancelTimedCall(host, cancelled); // already stopped: nothing happens

    InvokeAfter(host, 0.1, [&] { calls.push_back("dropped"); });
    object.SetActive(false);
    // Activating the object again does not bring the dropped call back.
    object.SetActive(true);
    for (int i = 0; i < 5; ++i)
        world.Tick();
    EXPECT_EQ(calls.size(), 2u);
    Time::SetTimeScale(1.f);
}
