/*
 * Carries the out-of-line parts of coroutine ownership: a Routine destroys the frame it still
 * holds, unless Release has handed it on, and a handle's liveness is answered by the current
 * World's scheduler.
 */
#include "Platform/Core/Routine.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <exception>

namespace Platform
{
void Routine::promise_type::unhandled_exception()
{
    // A throwing routine ends; the frame goes on.
    try
    {
        // Rethrowing recovers the type, so what() can be logged.
        std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    }
    catch (...)
    {
        Log::Error("routine ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // Without this test, self-assignment would destroy the frame and then keep a dangling handle.
    if (this != &other)
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

bool RoutineHandle::Running() const
{
    World* world = World::CurrentOrNull();
    return m_id != 0 && world && world->Routines().IsRunning(*this);
}
} // namespace Platform
