/*
 * Turns changes of the enabled flag into paired OnEnable and OnDisable calls, and forwards routine
 * requests to the World that owns the GameObject.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Platform
{
Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Without an awake component on an active object, or once destruction is requested, only the
    // flag changes and no reaction runs.
    if (!m_gameObject || !m_awoken || !m_gameObject->ActiveInHierarchy() || m_destroyRequested)
        return;
    if (enabled && !m_enableDelivered)
    {
        // Recorded before the call, so a SetEnabled(false) made inside OnEnable still delivers its
        // OnDisable.
        m_enableDelivered = true;
        m_gameObject->GetWorld().m_startsMayRun = true;
        OnEnable();
    }
    else if (!enabled && m_enableDelivered)
    {
        m_enableDelivered = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_awoken && m_gameObject && m_gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_gameObject || !m_gameObject->ActiveInHierarchy())
    {
        // The name is read only when there is an object, since this branch also covers an
        // unattached component.
        Log::Error("a routine cannot start on an inactive object: " +
                   (m_gameObject ? m_gameObject->Name() : std::string()));
        return {};
    }
    return m_gameObject->GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    if (m_gameObject)
        m_gameObject->GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    if (m_gameObject)
        m_gameObject->GetWorld().Routines().StopAll(*this);
}
} // namespace Platform
