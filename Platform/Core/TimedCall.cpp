/*
 * Turns a delayed action into a coroutine that waits once, calls it and ends.
 */
#include "Platform/Core/TimedCall.h"

namespace Platform
{
namespace
{
// Parameters are by value so the coroutine frame owns them across the wait.
Routine Call(double seconds, std::function<void()> action, bool realTime)
{
    if (realTime)
        co_await WaitRealSeconds(seconds);
    else
        co_await WaitSeconds(seconds);
    action();
}
} // namespace

RoutineHandle InvokeAfter(Component& owner, double seconds, std::function<void()> action, bool realTime)
{
    return owner.StartRoutine(Call(seconds, std::move(action), realTime));
}
} // namespace Platform
