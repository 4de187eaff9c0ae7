/*
 * Owns the suspended coroutine frames and drives them through three phases. Start and RunPhase
 * both go through Resume, which runs a routine to its next suspension, then either marks it
 * stopped or has Arm turn the wait left in its promise into a deadline or counter; Due later tests
 * that record. Stopping only sets a flag, and Sweep is the one place besides the destructor that
 * destroys frames. Entries shift whenever the vector changes, so code that runs a routine finds
 * its entry again by id.
 */
#include "Platform/Core/RoutineScheduler.h"

#include "Platform/Core/Component.h"
#include "Platform/Core/Time.h"

#include <algorithm>

namespace Platform
{
RoutineScheduler::~RoutineScheduler()
{
    for (auto& e : m_entries)
        if (e.coroutine)
            e.coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    Entry e;
    e.id = m_nextId++;
    e.coroutine = routine.Release();
    e.owner = Handle<Component>(&owner);
    // A moved-from Routine holds no frame; the caller then gets a handle with id 0, which never
    // counts as running.
    if (!e.coroutine)
        return {};
    const uint64_t id = e.id;
    m_entries.push_back(std::move(e));
    // The entry may move while the routine runs (it may start others); find it again by id.
    Resume(m_entries.back());
    Sweep();
    return RoutineHandle(id);
}

void RoutineScheduler::Resume(Entry& entry)
{
    // Copied out first, because h.resume() can grow or shrink m_entries and leave the reference
    // dangling.
    const uint64_t id = entry.id;
    Routine::Handle h = entry.coroutine;
    entry.running = true;
    // Clears the wait just served, so a suspension that sets none reads as None and Arm makes it
    // NextFrame.
    entry.coroutine.promise().wait = {};
    h.resume();
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& x) { return x.id == id; });
    if (it == m_entries.end())
        return;
    it->running = false;
    if (h.done())
        it->stopped = true;
    else
        Arm(*it);
}

void RoutineScheduler::Arm(Entry& e)
{
    const WaitRequest& w = e.coroutine.promise().wait;
    e.kind = w.kind == WaitKind::None ? WaitKind::NextFrame : w.kind;
    // The frame number forces at least one later frame, so WaitSeconds(0) on frame 10 resumes on
    // frame 11 at the earliest.
    e.frame = m_time.frameCount;
    switch (e.kind)
    {
    case WaitKind::Seconds:
        e.target = m_time.time + w.seconds;
        break;
    case WaitKind::RealSeconds:
        e.target = m_time.realtimeSinceStartup + w.seconds;
        break;
    case WaitKind::PhysicsStep:
        e.counter = m_steps;
        break;
    case WaitKind::EndOfFrame:
        e.counter = m_endOfFrames;
        break;
    default:
        break;
    }
}

bool RoutineScheduler::Due(const Entry& e, WaitKind phase) const
{
    if (e.stopped || e.running || !e.owner)
        return false;
    switch (e.kind)
    {
    case WaitKind::PhysicsStep:
        // m_steps is raised before the phase runs: a wait begun during this phase with the count
        // at 5 needs 6, so it cannot resume twice in one step.
        return phase == WaitKind::PhysicsStep && m_steps > e.counter;
    case WaitKind::EndOfFrame:
        return phase == WaitKind::EndOfFrame && m_endOfFrames > e.counter;
    case WaitKind::NextFrame:
        return phase == WaitKind::NextFrame && m_time.frameCount > e.frame;
    case WaitKind::Seconds:
        // The 1e-9 slack absorbs rounding: ten additions of 0.1 give 0.9999999999999999, which
        // still meets a target of 1.0.
        return phase == WaitKind::NextFrame && m_time.frameCount > e.frame && m_time.time + 1e-9 >= e.target;
    case WaitKind::RealSeconds:
        return phase == WaitKind::NextFrame && m_time.frameCount > e.frame &&
               m_time.realtimeSinceStartup + 1e-9 >= e.target;
    case WaitKind::Until:
        return phase == WaitKind::NextFrame && m_time.frameCount > e.frame &&
               e.coroutine.promise().wait.until && e.coroutine.promise().wait.until();
    case WaitKind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::RunPhase(WaitKind phase)
{
    ++m_depth;
    // Ids rather than positions: routines may start or stop others while they run.
    std::vector<uint64_t> due;
    for (const auto& e : m_entries)
        if (Due(e, phase))
            due.push_back(e.id);
    for (uint64_t id : due)
    {
        auto it =
            std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& x) { return x.id == id; });
        // A routine resumed earlier in this loop may have stopped this one or ended its owner, so
        // both are tested again.
        if (it != m_entries.end() && !it->stopped && it->owner)
            Resume(*it);
    }
    --m_depth;
    Sweep();
}

void RoutineScheduler::OnPhysicsStep()
{
    ++m_steps;
    RunPhase(WaitKind::PhysicsStep);
}

void RoutineScheduler::OnFrame()
{
    RunPhase(WaitKind::NextFrame);
}

void RoutineScheduler::OnEndOfFrame()
{
    ++m_endOfFrames;
    RunPhase(WaitKind::EndOfFrame);
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    for (auto& e : m_entries)
        if (e.id == handle.Id())
            e.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner)
{
    bool any = false;
    for (auto& e : m_entries)
        if (e.owner.Get() == &owner)
        {
            e.stopped = true;
            any = true;
        }
    if (any)
        Sweep();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const
{
    for (const auto& e : m_entries)
        if (e.id == handle.Id())
            return !e.stopped && e.owner;
    return false;
}

size_t RoutineScheduler::Count() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [](const Entry& e) { return !e.stopped && e.owner; }));
}

void RoutineScheduler::Sweep()
{
    // Inside a phase, cleanup waits for the outermost RunPhase to call again at depth 0.
    if (m_depth > 0)
        return;
    // A routine that is running cannot be destroyed under itself; it goes when it next suspends.
    for (auto& e : m_entries)
        if ((e.stopped || !e.owner) && !e.running && e.coroutine)
        {
            e.coroutine.destroy();
            e.coroutine = nullptr;
        }
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.coroutine; }),
        m_entries.end());
}
} // namespace Platform
