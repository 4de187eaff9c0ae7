#pragma once
// Keeps the started routines and resumes each in the phase of the frame its wait names.
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

#include <vector>

namespace Platform
{
class Component;
struct TimeState;

class RoutineScheduler
{
public:
    explicit RoutineScheduler(const TimeState& time) : m_time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait; returns a handle that is not running if it ended there.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t Count() const;

    // Phases of the frame, called by the World.
    void OnPhysicsStep();
    void OnFrame();
    void OnEndOfFrame();

private:
    struct Entry
    {
        uint64_t id = 0;
        Routine::Handle coroutine;
        Handle<Component> owner;
        WaitKind kind = WaitKind::None;
        double target = 0.0;
        uint64_t frame = 0;   // frame on which the wait began
        uint64_t counter = 0; // steps or end-of-frame phases seen when the wait began
        bool stopped = false;
        bool running = false;
    };

    void Resume(Entry& e);
    void Arm(Entry& e);
    bool Due(const Entry& e, WaitKind phase) const;
    void RunPhase(WaitKind phase);
    void Sweep();

    const TimeState& m_time;
    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    uint64_t m_steps = 0;
    uint64_t m_endOfFrames = 0;
    int m_depth = 0; // nested phase runs (a routine starting another)
};
} // namespace Platform
