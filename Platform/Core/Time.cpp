/*
 * Reads and writes the TimeState of the current World afresh on each call, with nothing cached
 * here; two of the getters switch to physics-step values while a step is running.
 */
#include "Platform/Core/Time.h"

#include "Platform/Core/World.h"

#include <algorithm>

namespace Platform
{
namespace
{
TimeState& State()
{
    return World::Current().GetTime();
}
} // namespace

float Time::DeltaTime()
{
    const TimeState& t = State();
    return t.inPhysicsStep ? TimeState::FixedStep : t.deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}
double Time::GameTime()
{
    const TimeState& t = State();
    return t.inPhysicsStep ? t.fixedTime : t.time;
}
double Time::UnscaledTime()
{
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup()
{
    return State().realtimeSinceStartup;
}
float Time::TimeScale()
{
    return State().timeScale;
}
void Time::SetTimeScale(float scale)
{
    // A scale of -0.5 is stored as 0, and so is NaN, because std::max keeps its first argument
    // when the comparison is false.
    State().timeScale = std::max(0.f, scale);
}
uint64_t Time::FrameCount()
{
    return State().frameCount;
}
int Time::TargetFrameRate()
{
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond;
}
} // namespace Platform
