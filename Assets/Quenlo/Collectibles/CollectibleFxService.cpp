/*
 * Passes each amount change from the view model to the counters that show that collectible.
 * Listening starts once initialization is complete and stops on disposal or destruction, whichever
 * comes first. Counters add and remove themselves and are held by handle, so one that is gone is
 * skipped.
 */
#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"

#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"

#include <algorithm>

namespace Quenlo::Meta::Collectibles
{
CollectibleFxService::~CollectibleFxService()
{
    StopListening();
}

void CollectibleFxService::OnInitialize(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, m_viewModel);
}

void CollectibleFxService::OnInitializationComplete()
{
    // The flag keeps a repeated call from subscribing twice, which would apply each delta twice.
    if (!m_viewModel || m_listening)
        return;
    m_viewModel->collectibleAmountChanged.Add(this, &CollectibleFxService::OnCollectibleAmountChanged);
    m_listening = true;
}

void CollectibleFxService::AddTarget(CollectibleCounter& counter)
{
    m_targets.emplace_back(&counter);
}

void CollectibleFxService::RemoveTarget(CollectibleCounter& counter)
{
    // Also drops handles whose counter no longer exists.
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [&](const Platform::Handle<CollectibleCounter>& target)
                                   { return !target || target.Get() == &counter; }),
                    m_targets.end());
}

void CollectibleFxService::OnCollectibleAmountChanged(ICollectible* target, double delta)
{
    // A copy: a counter may detach itself while it refreshes.
    const auto targets = m_targets;
    for (const auto& handle : targets)
        if (CollectibleCounter* counter = handle.Get();
            counter && counter->IsCandidateForCollectible(*target))
            counter->RefreshAmount(delta);
}

void CollectibleFxService::StopListening()
{
    if (m_listening && m_viewModel)
        m_viewModel->collectibleAmountChanged.Remove(this, &CollectibleFxService::OnCollectibleAmountChanged);
    // Clearing the flag makes a second call harmless, as when the destructor follows disposal.
    m_listening = false;
}

void CollectibleFxService::DisposeManaged()
{
    // Must run before the pointer is cleared, since unsubscribing needs the view model.
    StopListening();
    m_viewModel = nullptr;
    m_targets.clear();
}
} // namespace Quenlo::Meta::Collectibles
