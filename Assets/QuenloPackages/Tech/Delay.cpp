#include "Assets/QuenloPackages/Tech/Delay.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <algorithm>
#include <sstream>

namespace QuenloPackages::Tech
{
namespace
{
// Clock values are sums of float steps; a remainder this small counts as elapsed, so a 1 s delay
// does not take an extra tick for a rounding residue.
constexpr double ElapsedTolerance = 1e-5;
} // namespace

Delay& Delay::Timescale(TimeScale scale)
{
    if (m_State == DelayState::Running)
    {
        Platform::Log::Error("Can't modify Delay's timescale while timer is running.");
        return *this;
    }
    m_ScaleTime = scale;
    return *this;
}

Delay& Delay::Frequency(float interval)
{
    m_Interval = interval;
    return *this;
}

Delay& Delay::SetDelay(float seconds)
{
    m_Delay = seconds;
    return *this;
}

Delay& Delay::SkipIf(Predicate predicate)
{
    m_SkipAction = std::move(predicate);
    return *this;
}

Delay& Delay::CancelIf(Predicate predicate)
{
    m_CancelAction = std::move(predicate);
    return *this;
}

Delay& Delay::Begin()
{
    if (m_State != DelayState::WaitToStart && m_State != DelayState::Paused)
    {
        Platform::Log::Error("Delayer can't start (it's either ended or already running)");
        return *this;
    }
    const DelayState previous = m_State;
    m_State = DelayState::Running;
    Platform::RoutineHandle timer = StartRoutine(Timer());
    // Refused on an inactive object (logged by the engine): the delay stays as it was.
    if (!timer && !m_TimedOut)
    {
        m_State = previous;
        return *this;
    }
    m_Timer = timer;
    return *this;
}

Delay& Delay::Skip()
{
    StopRoutine(m_Timer);
    Platform::Handle<Delay> self(this);
    OnDelaySkipped.Invoke();
    if (self)
        TimeOutOnce();
    return *this;
}

void Delay::Cancel()
{
    StopRoutine(m_Timer);
    Platform::Handle<Delay> self(this);
    OnDelayCancelled.Invoke();
    if (self)
        DestroySelf();
}

Delay& Delay::Pause()
{
    // Only a running stretch adds to the elapsed time; pausing twice, or before Begin, adds nothing.
    const bool wasRunning = m_State == DelayState::Running;
    SetState(DelayState::Paused);
    if (wasRunning)
        m_ElapsedTime += ElapsedTime();
    StopRoutine(m_Timer);
    return *this;
}

Delay& Delay::Resume()
{
    if (m_State == DelayState::Paused)
        return Begin();
    Platform::Log::Error("Delayer can't resume, it's not paused)");
    return *this;
}

void Delay::End()
{
    SetState(DelayState::End);
    StopRoutine(m_Timer);
}

void Delay::SetStartTime()
{
    m_StartTime = CurrentTime();
}

Platform::Routine Delay::Timer()
{
    // The routine outlives nothing: it stops with the object. The handle guards against a
    // callback destroying the object at once.
    Platform::Handle<Delay> self(this);
    SetStartTime();
    for (;;)
    {
        const double remaining = RemainingTime();
        if (remaining <= ElapsedTolerance)
            break;
        GetGameObject().SetName("Delayer Running : " + SecondsText(remaining));
        OnDelayRunning.Invoke(static_cast<float>(remaining));
        if (!self)
            co_return;
        // A float interval such as 0.1 is stored slightly above its value; without the tolerance
        // the wait would miss the frame that reaches it.
        const double wait = std::max(0.0, static_cast<double>(m_Interval) - ElapsedTolerance);
        if (m_ScaleTime == TimeScale::Scaled)
            co_await Platform::WaitSeconds(wait);
        else
            co_await Platform::WaitRealSeconds(wait);
    }
    TimeOutOnce();
    co_await Platform::NextFrame();
}

void Delay::DisplayDelayerName(DelayState state)
{
    switch (state)
    {
    case DelayState::Undefined:
    case DelayState::WaitToStart:
        GetGameObject().SetName("Delayer Pending");
        break;
    case DelayState::Running:
        break; // the timer renames it at each tick
    case DelayState::Paused:
        GetGameObject().SetName("Delayer Paused At : " + SecondsText(RemainingTime()));
        break;
    case DelayState::End:
        GetGameObject().SetName("Delayer Ended");
        break;
    }
}

double Delay::CurrentTime() const
{
    const Platform::TimeState& t = GetGameObject().GetWorld().GetTime();
    // Real time is the clock the real-time waits of the routine count, so ticks and remaining
    // time agree.
    return m_ScaleTime == TimeScale::Scaled ? t.fixedTime : t.realtimeSinceStartup;
}

void Delay::SetState(DelayState state)
{
    m_State = state;
    DisplayDelayerName(state);
}

void Delay::Update()
{
    Platform::Handle<Delay> self(this);
    if (m_SkipAction && m_SkipAction())
        Skip();
    if (self && m_CancelAction && m_CancelAction())
        Cancel();
}

void Delay::OnTimeOut()
{
    SetState(DelayState::End);
    StopRoutine(m_Timer);
    Platform::Handle<Delay> self(this);
    OnDelayCompleted.Invoke();
    if (self)
        DestroySelf();
}

void Delay::DestroySelf()
{
    Platform::Destroy(&GetGameObject());
}

std::string Delay::SecondsText(double seconds)
{
    std::ostringstream text;
    text << seconds;
    return text.str();
}

void Delay::TimeOutOnce()
{
    if (m_TimedOut)
        return;
    m_TimedOut = true;
    OnTimeOut();
}
} // namespace QuenloPackages::Tech
