/*
 * Turns a completed rewarded video into one of the shop's reward packs. Start takes weak
 * references to the shop, the collectibles and the effect service, writes the label once and sets
 * whether the button can be pressed; after that the video callbacks drive it. On completion the
 * pack is collected first, and its contents fly only if its amount rose.
 */
#include "Assets/Quenlo/Shop/UI/ButtonRVShop.h"

#include "Assets/Quenlo/Collectibles/Pack.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/UI/RectTransform.h"

namespace Quenlo::Meta::Shop::UI
{
void ButtonRVShop::Start()
{
    ButtonRV::Start();
    const Pattern::FabricRetailer& retailer = Pattern::FabricFacade::Retailer();
    m_shop = retailer.ViewModelOf<Shop>();
    m_collectibles = retailer.ViewModelOf<Collectibles::CollectibleViewModel>();
    m_fx = retailer.ServiceOf<Collectibles::CollectibleFxService>();
    if (Platform::Text* label = amount.Get())
        label->SetText(AmountText());
    SetInteractable(Platform::Sdk::SdkLocator::Publisher().IsRewardedVideoAvailable());
}

std::string ButtonRVShop::AmountText() const
{
    const auto shop = m_shop.lock();
    const auto collectibles = m_collectibles.lock();
    if (!shop || !collectibles)
        return {};
    // The cast gives null for a null result as well as for a collectible that is not a pack, so
    // one test covers both.
    const auto* pack =
        dynamic_cast<const Collectibles::Pack*>(collectibles->FindWithConfigId(shop->RewardPackId()));
    if (!pack || pack->Amounts().empty())
        return {};
    return "+" + std::to_string(pack->Amounts().front());
}

void ButtonRVShop::OnRewardedVideoLoadComplete(bool _isLoaded)
{
    ButtonRV::OnRewardedVideoLoadComplete(_isLoaded);
    SetInteractable(_isLoaded);
}

void ButtonRVShop::OnRewardedVideoCompleted(bool completed)
{
    ButtonRV::OnRewardedVideoCompleted(completed);
    if (!completed || !isInitialized)
        return;
    const auto shop = m_shop.lock();
    if (shop)
    {
        shop->IncreaseRvWatchedCount();
        if (const auto collectibles = m_collectibles.lock())
        {
            const auto* pack = collectibles->FindWithConfigId(shop->RewardPackId());
            // Read before Collect, because the rise is the only sign used here that the pack was
            // given: from 3 to 4 plays the effects, 3 staying at 3 does not.
            const double before = pack ? pack->Amount() : 0;
            collectibles->Collect(shop->RewardPackId(), 1);
            // A pack that could give nothing more sends nothing.
            if (pack && pack->Amount() > before)
                PlayContents(*pack);
        }
    }
    // Asked again even when the shop is gone, since the video just watched does not tell whether
    // another is ready.
    SetInteractable(Platform::Sdk::SdkLocator::Publisher().IsRewardedVideoAvailable());
}

void ButtonRVShop::PlayContents(const Collectibles::ICollectible& pack) const
{
    const auto* contents = dynamic_cast<const Collectibles::Pack*>(&pack);
    const auto fx = m_fx.lock();
    auto* from = GetGameObject().GetComponent<Platform::RectTransform>();
    if (!contents || !fx || !from)
        return;
    const auto& members = contents->Collectibles();
    const auto& amounts = contents->Amounts();
    // Members and amounts pair up by position, and the shorter list ends the loop: with 3 members
    // and 2 amounts only the first two fly.
    for (size_t i = 0; i < members.size() && i < amounts.size(); ++i)
        fx->Play(*members[i], amounts[i], *from);
}

void ButtonRVShop::SetInteractable(bool interactable)
{
    if (Platform::Button* engineButton = button.Get())
        engineButton->SetInteractable(interactable);
}
} // namespace Quenlo::Meta::Shop::UI
