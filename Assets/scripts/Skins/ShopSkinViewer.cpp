/*
 * Links the shop's view model to the racer code. OnInitialization asks for the shop,
 * OnViewModelsReady subscribes to its selection and announces readiness, and DisposeManaged undoes
 * both. The two getters answer from the shop pointer and give an empty string while it is null.
 */
#include "Assets/scripts/Skins/ShopSkinViewer.h"

void ShopSkinViewer::OnInitialization(Quenlo::Pattern::FabricRetailer& retailer)
{
    m_retailer = &retailer;
    WaitViewModel(retailer, shop);
}

void ShopSkinViewer::OnViewModelsReady()
{
    // The shop may have been registered only after this view asked for it, so its choices are
    // listened to from here, where it is known to exist.
    if (m_shopRef.expired() && shop && m_retailer)
    {
        m_shopRef = m_retailer->ViewModelOf<Quenlo::Meta::Shop::Shop>();
        shop->selectedCollectibleChanged.Add(this, &ShopSkinViewer::OnChangeCollectible);
    }
    // Listeners can already query skins here, but IsReady still returns false until they have all
    // run.
    OnViewReady();
    m_isReady = true;
}

void ShopSkinViewer::DisposeManaged()
{
    // The shop may die before this view. The weak reference then fails to lock and there is
    // nothing to unsubscribe from; the raw pointer could not tell.
    if (auto model = m_shopRef.lock())
        model->selectedCollectibleChanged.Remove(this, &ShopSkinViewer::OnChangeCollectible);
    m_shopRef.reset();
    m_retailer = nullptr;
    shop = nullptr;
    m_isReady = false;
}

void ShopSkinViewer::OnChangeCollectible(Quenlo::Meta::Collectibles::ICollectible* _collectible)
{
    if (!_collectible || _collectible->Tags().empty() || !m_selectBallSkinEvent ||
        m_selectBallSkinEvent->EventGeneral.Empty())
        return;
    m_selectBallSkinEvent->EventGeneral.Invoke(_collectible->Tags().front());
}

std::string ShopSkinViewer::TemplateOf(const Quenlo::Meta::Collectibles::ICollectible* collectible)
{
    return collectible ? collectible->Prefab() : std::string();
}

std::string ShopSkinViewer::GetCurrentSkin(int32_t _label) const
{
    return shop ? TemplateOf(shop->GetCurrentlyUsedCollectibleFor(_label)) : std::string();
}

std::string ShopSkinViewer::GetDefaultSkin(int32_t _label) const
{
    return shop ? TemplateOf(shop->GetDefaultCollectibleFor(_label)) : std::string();
}
