/*
 * Takes a service from initialisation to disposal: with no view model left to await after
 * OnInitialize it completes at once, otherwise the waiter completes it later.
 */
#include "Assets/Quenlo/Pattern/Service.h"

namespace Quenlo::Pattern
{
void Service::SetIsRunning(bool running)
{
    if (isRunning == running)
        return;
    isRunning = running;
    Paused(!running);
}

void Service::Initialize(FabricRetailer& retailer)
{
    disposed = false;
    OnInitialize(retailer);
    if (m_waiter.AwaitedCount() == 0)
        OnInitializationComplete();
}

void Service::Dispose()
{
    if (disposed)
        return;
    disposed = true;
    // Stopped first, so no completion can arrive during or after the disposal hooks.
    m_waiter.Stop();
    DisposeManaged();
    DisposeUnmanaged();
}
} // namespace Quenlo::Pattern
