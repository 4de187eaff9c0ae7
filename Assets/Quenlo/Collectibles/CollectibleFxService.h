#pragma once
// Brings collected amounts to the counters that show them. Counters attach themselves as
// targets; each change of a collectible reaches the targets it belongs to.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/Service.h"
#include "Platform/Core/Object.h"

#include <vector>

namespace Quenlo::Meta::Collectibles
{
class CollectibleCounter;

class CollectibleFxService final : public Pattern::Service
{
public:
    ~CollectibleFxService() override;

    void AddTarget(CollectibleCounter& counter);
    void RemoveTarget(CollectibleCounter& counter);
    size_t TargetCount() const { return m_targets.size(); }

protected:
    void OnInitialize(Pattern::FabricRetailer& retailer) override;
    void OnInitializationComplete() override;
    void DisposeManaged() override;
    void DisposeUnmanaged() override {}

private:
    void OnCollectibleAmountChanged(ICollectible* target, double delta);
    void StopListening();

    CollectibleViewModel* m_viewModel = nullptr;
    bool m_listening = false;
    std::vector<Platform::Handle<CollectibleCounter>> m_targets;
};
} // namespace Quenlo::Meta::Collectibles
