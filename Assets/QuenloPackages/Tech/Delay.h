#pragma once
// A one-shot timer living as a component on a scene object of its own. Configure it by chained
// calls, then Begin(); it ticks every Interval seconds with the remaining time, and can be
// paused, resumed, skipped or cancelled, also by two predicates polled every frame.
//
//   DelayManager::CreateDelayer(5.f).Frequency(0.5f).SkipIf(tapped).Begin();
//
// The scene owns the delay: Skip, Cancel and the time-out destroy its object at the end of the
// frame; a delay that is never begun, or only End()ed, stays until something destroys it.
#include "Assets/QuenloPackages/Tech/DelayState.h"
#include "Assets/QuenloPackages/Tech/TimeScale.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"

#include <functional>
#include <string>

namespace QuenloPackages::Tech
{
class Delay : public Platform::Component
{
public:
    using Predicate = std::function<bool()>;

    Platform::Delegate<float> OnDelayRunning; // remaining seconds, at each tick
    Platform::Delegate<> OnDelayCompleted;
    Platform::Delegate<> OnDelaySkipped;
    Platform::Delegate<> OnDelayCancelled;

    // Configuration; each returns this delay.
    /// Refused (logged) while running: the clock cannot change under a running count.
    Delay& Timescale(TimeScale scale);
    Delay& Frequency(float interval);
    Delay& SetDelay(float seconds);
    Delay& SkipIf(Predicate predicate);
    Delay& CancelIf(Predicate predicate);

    /// Starts (from WaitToStart) or restarts (from Paused) the timer; its first tick runs at once,
    /// so a delay of 0 or less times out inside Begin. Logged and ignored in any other state.
    Delay& Begin();
    /// Ends at once as if the time were up, after OnDelaySkipped.
    Delay& Skip();
    /// Ends without the time-out: OnDelayCancelled, then the object is destroyed.
    void Cancel();
    /// Suspends, keeping the elapsed time.
    Delay& Pause();
    /// Continues a paused delay (logged and ignored otherwise).
    Delay& Resume();
    /// Marks the delay ended and stops the timer, without callbacks and without destroying it.
    void End();

    void SetStartTime();
    /// A new timer routine, not started.
    Platform::Routine Timer();
    void DisplayDelayerName(DelayState state);
    void OnStateChanged(DelayState state) { DisplayDelayerName(state); }

    /// The delay's clock: the physics-step clock, in game time (Scaled) or real time (Unscaled).
    double CurrentTime() const;
    double ElapsedTime() const { return CurrentTime() - m_StartTime; }
    double TotalElapsedTime() const { return CurrentTime() - m_StartTime + m_ElapsedTime; }
    double RemainingTime() const { return static_cast<double>(m_Delay) - TotalElapsedTime(); }
    float Interval() const { return m_Interval; }
    void SetInterval(float interval) { m_Interval = interval; }
    DelayState State() const { return m_State; }
    /// Stores the state and renames the object as DisplayDelayerName does.
    void SetState(DelayState state);
    TimeScale ScaleTime() const { return m_ScaleTime; }
    float DelaySeconds() const { return m_Delay; }

    void Update() override;

protected:
    virtual void OnTimeOut();
    /// Destroys the delay's object at the end of this frame.
    void DestroySelf();
    /// Seconds as shown in the debugging names of delay objects.
    static std::string SecondsText(double seconds);

    Predicate m_SkipAction;
    Predicate m_CancelAction;
    float m_Delay = 0.f;
    // Clock values are kept in double: seconds since start lose precision in float over a long run.
    double m_StartTime = 0.0;
    double m_ElapsedTime = 0.0;
    float m_Interval = 1.f;
    Platform::RoutineHandle m_Timer;
    TimeScale m_ScaleTime = TimeScale::Unscaled;
    DelayState m_State = DelayState::WaitToStart;

private:
    /// The time-out runs at most once per delay, however many ticks and skips ask for it.
    void TimeOutOnce();
    bool m_TimedOut = false;
};
} // namespace QuenloPackages::Tech
