/*
 * Tracks a model's readiness and disposal: Initialize withdraws readiness before the content is
 * built, and OnInitializationComplete grants it.
 */
#include "Assets/Quenlo/Pattern/ViewModel.h"

namespace Quenlo::Pattern
{
void ViewModel::Initialize()
{
    SetIsReady(false);
    disposed = false;
    InitializeViewModel();
}

void ViewModel::Dispose()
{
    if (disposed)
        return;
    disposed = true;
    DisposeManaged();
    DisposeUnmanaged();
}

void ViewModel::OnInitializationComplete()
{
    SetIsReady(true);
}

void ViewModel::SetIsReady(bool ready)
{
    if (isReady == ready)
        return;
    // Stored before the event, so listeners calling IsReady see the new value.
    isReady = ready;
    readyStateChanged(this, ready);
}
} // namespace Quenlo::Pattern
