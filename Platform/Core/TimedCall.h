#pragma once
// Timed calls on a component: `action` runs once after `seconds` of game time (or real time),
// unless cancelled first. The call belongs to the component like its routines, so it is dropped
// when the component's object is deactivated or destroyed, and CancelTimedCall stops it.
//
//   RoutineHandle h = InvokeAfter(*this, 0.5, [this] { ... });
//   CancelTimedCall(*this, h);
#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"

#include <functional>

namespace Platform
{
/// Refused (logged, none returned) while the owner's object is inactive, like StartRoutine.
RoutineHandle InvokeAfter(Component& owner, double seconds, std::function<void()> action,
                          bool realTime = false);
/// Cancels a call that has not run yet; a call that ran or was cancelled is left alone.
inline void CancelTimedCall(Component& owner, const RoutineHandle& call)
{
    owner.StopRoutine(call);
}
} // namespace Platform
