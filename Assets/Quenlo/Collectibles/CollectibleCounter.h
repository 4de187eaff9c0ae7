#pragma once
// The coin counter of the screens: shows one collectible's amount and adds to it. The first
// time it is ready it also moves the coins of the old player file into that collectible.
#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Collectibles/LabeledCollectible.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <memory>

namespace Quenlo::Meta::Collectibles
{
class CollectibleCounter : public Pattern::View
{
public:
    static constexpr const char* CollectState = "Collect";
    static constexpr const char* IdleState = "Idle";

    // Scene data.
    Platform::Handle<Platform::Image> icon;
    Platform::Handle<Platform::Text> amountLabel;
    /// Plays CollectState from its start whenever the shown amount moves, and rests in IdleState;
    /// may be unset.
    Platform::Handle<Platform::Animator> animation;
    /// Particles of the collect effect per unit it brings (CollectibleFxService::ParticleCount).
    float fxAmountRatio = 1.f;
    bool m_shortString = false;
    LabeledCollectible collectibleReference;

    /// The amount shown.
    double amountValue = 0;

    int32_t TagObserved() const { return collectibleReference.labelId; }
    int32_t CollectibleObserved() const { return collectibleReference.collectibleId; }

    /// Adds to the collectible shown.
    void Collect(double amount);
    /// The shown amount moves by `delta`, and the animation plays.
    void RefreshAmount(double delta);
    /// Takes `delta`, just shown, back off the shown amount (and stills the animation): a collect
    /// effect brings it in again as its particles land.
    void HoldBack(double delta);
    /// The collectible shown, or, for a counter of a whole label (no collectible id), any
    /// collectible with that label.
    bool IsCandidateForCollectible(const ICollectible& target) const;

protected:
    void OnInitialization(Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void MoveLegacyCoins();
    void ShowAmount();

    CollectibleViewModel* viewModel = nullptr;
    std::weak_ptr<CollectibleFxService> service;
};
} // namespace Quenlo::Meta::Collectibles
