#pragma once
// Tells the racer set-up which skins the shop has chosen: the template of the skin in use, or of
// the default one, for a label, and passes a new choice on as the label it was made for.
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/scripts/Race/IntEvent.h"
#include "Platform/Core/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>

class ShopSkinViewer : public Quenlo::Pattern::View
{
public:
    /// Raised with the first tag of a collectible newly chosen in the shop (scene data).
    std::shared_ptr<IntEvent> m_selectBallSkinEvent;
    Quenlo::Meta::Shop::Shop* shop = nullptr;
    /// Raised once the shop is ready.
    Platform::Delegate<> OnViewReady;

    bool IsReady() const { return m_isReady; }

    /// Template name of the skin the shop uses for `_label`; empty when there is none or it has no template.
    std::string GetCurrentSkin(int32_t _label) const;
    /// Template name of the default skin of `_label`; empty when there is none or it has no template.
    std::string GetDefaultSkin(int32_t _label) const;

protected:
    void OnInitialization(Quenlo::Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void OnChangeCollectible(Quenlo::Meta::Collectibles::ICollectible* _collectible);
    static std::string TemplateOf(const Quenlo::Meta::Collectibles::ICollectible* collectible);

    bool m_isReady = false;
    /// The registry this view was bound to; it outlives the binding.
    Quenlo::Pattern::FabricRetailer* m_retailer = nullptr;
    std::weak_ptr<Quenlo::Meta::Shop::Shop> m_shopRef;
};
