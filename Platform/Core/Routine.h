#pragma once
// Routines: C++20 coroutines started on a component, resumed by the World's scheduler.
//
//   Routine Blink(float s) { co_await WaitSeconds(s); ...; co_await NextFrame(); }
//   RoutineHandle h = component.StartRoutine(Blink(0.5f));
//
// A routine stops when it returns, when stopped by handle or stop-all, or when its component's
// object is deactivated or destroyed. Disabling the component alone does not stop it.
#include "Platform/Core/Coroutine.h"

#include <cstdint>
#include <functional>

namespace Platform
{
enum class WaitKind
{
    None,
    NextFrame,
    PhysicsStep,
    Seconds,
    RealSeconds,
    EndOfFrame,
    Until
};

struct WaitRequest
{
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> until;
};

class Routine
{
public:
    struct promise_type
    {
        WaitRequest wait;
        Routine get_return_object()
        {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release()
    {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

/// What a routine awaits; built by the functions below.
struct RoutineWait
{
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = request; }
    void await_resume() const noexcept {}
};

/// Resumes on the next frame, after the frame reactions.
inline RoutineWait NextFrame()
{
    return {{WaitKind::NextFrame, 0.0, {}}};
}
/// Resumes at the next physics step, after the step reactions.
inline RoutineWait NextPhysicsStep()
{
    return {{WaitKind::PhysicsStep, 0.0, {}}};
}
/// Resumes once `seconds` of scaled game time have passed (checked after the frame reactions).
inline RoutineWait WaitSeconds(double seconds)
{
    return {{WaitKind::Seconds, seconds, {}}};
}
/// Resumes once `seconds` of real (unscaled) time have passed.
inline RoutineWait WaitRealSeconds(double seconds)
{
    return {{WaitKind::RealSeconds, seconds, {}}};
}
/// Resumes at the end of the frame, after rendering.
inline RoutineWait EndOfFrame()
{
    return {{WaitKind::EndOfFrame, 0.0, {}}};
}
/// Resumes on the first frame (after the frame reactions) on which `condition` holds.
inline RoutineWait WaitUntil(std::function<bool()> condition)
{
    return {{WaitKind::Until, 0.0, std::move(condition)}};
}

/// Names a started routine; stale once the routine ended.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : m_id(id) {}
    uint64_t Id() const { return m_id; }
    /// True while the routine has not ended or been stopped.
    bool Running() const;
    explicit operator bool() const { return m_id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t m_id = 0;
};
} // namespace Platform
