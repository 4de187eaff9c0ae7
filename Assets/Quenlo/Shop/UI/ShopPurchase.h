#pragma once
// A purchase on the shop screen, started by the payment button that was pressed (the video one
// once its video is watched): on a random page with several items left the tiles of those items
// light in turn for a while before the buy, otherwise it buys at once. Only the button that
// started the purchase pays for it; one purchase at a time, and changing page or closing the shop
// before the buy calls it off without charging.
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/ShopPurchaseData.h"
#include "Assets/Quenlo/Shop/UI/ShopView.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Object.h"

#include <memory>
#include <vector>

namespace Quenlo::Meta::Shop::UI
{
class ShopPageView;

class ShopPurchase : public ShopView
{
public:
    // Scene data.
    std::shared_ptr<const ShopPurchaseData> data;
    Platform::Handle<ShopPageView> pageView;

    /// Starts a purchase paid by `payer`, on the page shown or the first page with an item left;
    /// false when one is already running or nothing is left anywhere.
    bool Begin(Platform::Component& payer);
    /// `button` started the running purchase: it is the one to pay.
    bool IsPayer(const Platform::Component& button) const;
    bool IsRolling() const { return m_rolling; }
    /// Told when a roll starts and when it ends, bought or called off.
    Platform::Delegate<> rollChanged;
    /// Some item of the page shown, or of another page of its label, is not owned yet.
    bool HasItemLeft() const;

    void Update() override;

protected:
    void OnShopReady() override;
    void OnShopGone(Shop* model) override;

private:
    void OnPageChanged(Collectibles::ICategory* page);
    void Light(int index);
    void Collect();
    void Stop();

    Platform::Handle<Platform::Component> m_payer;
    bool m_rolling = false;
    /// Indices in the page of the items the roll lights, in turn.
    std::vector<int> m_candidates;
    float m_elapsed = 0.f;
    float m_phase = 0.f;
    size_t m_tick = 0;
};
} // namespace Quenlo::Meta::Shop::UI
