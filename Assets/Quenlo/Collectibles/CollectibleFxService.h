#pragma once
// Brings collected amounts to the counters that show them. Counters attach themselves as
// targets; each change of a collectible reaches the targets it belongs to at once, unless a
// collect effect is played for it: then its particles bring the amount in as they land.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/Service.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/RectTransform.h"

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

    /// Most particles one counter receives from one effect.
    static constexpr int MaxParticles = 24;
    /// Side of a particle at scale 1, canvas units.
    static constexpr float ParticleSize = 110.f;
    /// Particles for `amount` at a counter's `fxAmountRatio`: |amount| × ratio rounded up, 1 to
    /// MaxParticles.
    static int ParticleCount(double amount, float ratio);

    /// Plays the collect effect of `amount` of `target`, just collected, from the centre of
    /// `source`: the icon's particles go to every shown counter the collectible belongs to, and
    /// those counters show the amount only as they land. With no such counter nothing plays and
    /// returns none; else the effect's object, drawn over the source's canvas.
    Platform::Handle<Platform::GameObject> Play(const ICollectible& target, double amount,
                                                Platform::RectTransform& source);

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
