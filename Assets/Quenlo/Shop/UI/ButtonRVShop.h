#pragma once
// The shop's coins-for-a-video button: it reads "+" and the coins of the shop's reward pack, and
// a watched video gives one pack (its contents go to their collectibles, and fly from the button
// to their counters); a video closed early or failed gives nothing. It takes taps while a video
// is ready.
#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quenlo::Meta::Shop::UI
{
class ButtonRVShop : public Visual::UI::Button::ButtonRV
{
public:
    /// Scene data; may be unset.
    Platform::Handle<Platform::Text> amount;

    /// "+" and the first amount of the reward pack; empty without one.
    std::string AmountText() const;

    void Start() override;
    void OnRewardedVideoLoadComplete(bool _isLoaded) override;
    void OnRewardedVideoCompleted(bool completed) override;
    std::string_view Placement() const override { return "Quenlo.Meta.Shop.UI.ButtonRVShop"; }

private:
    void SetInteractable(bool interactable);
    void PlayContents(const Collectibles::ICollectible& pack) const;

    std::weak_ptr<Shop> m_shop;
    std::weak_ptr<Collectibles::CollectibleViewModel> m_collectibles;
    std::weak_ptr<Collectibles::CollectibleFxService> m_fx;
};
} // namespace Quenlo::Meta::Shop::UI
