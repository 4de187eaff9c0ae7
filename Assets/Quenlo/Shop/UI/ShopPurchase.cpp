/*
 * Runs one shop purchase at a time as a small state machine. Begin picks the page, records the
 * payer and either buys at once or starts a roll; Update then advances the light until the
 * duration is over and calls Collect. Stop is the way out without a buy, taken on a page change
 * during a roll or when the shop goes. m_payer marks a purchase in progress and m_rolling its
 * timed part, so both exits reset them.
 */
#include "Assets/Quenlo/Shop/UI/ShopPurchase.h"

#include "Assets/Quenlo/Shop/UI/ShopPageView.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

#include <algorithm>

namespace Quenlo::Meta::Shop::UI
{
using Collectibles::CategoryCollectMode;
using Collectibles::ICategory;
using Collectibles::ICollectible;

namespace
{
std::vector<int> ItemsLeft(const ICategory& page)
{
    std::vector<int> left;
    const auto& members = page.Collectibles();
    for (size_t i = 0; i < members.size(); ++i)
        if (!members[i]->IsMaxedOut())
            left.push_back(static_cast<int>(i));
    return left;
}
} // namespace

void ShopPurchase::OnShopReady()
{
    shop->pageChanged.Add(this, &ShopPurchase::OnPageChanged);
}

void ShopPurchase::OnShopGone(Shop* model)
{
    if (model)
        model->pageChanged.Remove(this, &ShopPurchase::OnPageChanged);
    Stop();
}

bool ShopPurchase::Begin(Platform::Component& payer)
{
    // A payer still set means a purchase is in progress, so another is refused until Collect or
    // Stop clears it.
    if (!shop || m_payer || !shop->Page())
        return false;
    if (shop->Page()->IsMaxedOut())
    {
        const auto& pages = shop->Pages();
        const auto open =
            std::find_if(pages.begin(), pages.end(), [](const ICategory* p) { return !p->IsMaxedOut(); });
        if (open == pages.end())
        {
            Platform::Log::Info("No more collectible to collect");
            return false;
        }
        // The page changes before m_rolling is set, so OnPageChanged does not call this purchase
        // off.
        shop->ChangePage(static_cast<int32_t>(open - pages.begin()));
    }
    ICategory& page = *shop->Page();
    m_payer = Platform::Handle<Platform::Component>(&payer);
    m_candidates = ItemsLeft(page);
    // Update reads `data` without a check while rolling; this branch keeps a roll from starting
    // without it.
    if (m_candidates.size() <= 1 || page.CollectMode() == CategoryCollectMode::Sort || !data ||
        data->duration <= 0.f)
    {
        Collect();
        return true;
    }
    m_rolling = true;
    m_elapsed = 0.f;
    m_phase = 0.f;
    m_tick = 0;
    Light(m_candidates.front());
    rollChanged();
    return true;
}

bool ShopPurchase::HasItemLeft() const
{
    if (!shop || !shop->Page())
        return false;
    if (!shop->Page()->IsMaxedOut())
        return true;
    const auto& pages = shop->Pages();
    return std::any_of(pages.begin(), pages.end(), [](const ICategory* page) { return !page->IsMaxedOut(); });
}

bool ShopPurchase::IsPayer(const Platform::Component& button) const
{
    return m_payer.Get() == &button;
}

void ShopPurchase::Update()
{
    View::Update();
    if (!m_rolling)
        return;
    const float dt = Platform::Time::UnscaledDeltaTime();
    m_phase += data->TickRate(m_elapsed) * dt;
    m_elapsed += dt;
    if (m_elapsed >= data->duration)
    {
        Collect();
        return;
    }
    if (m_phase < 1.f)
        return;
    // Whole units of phase are steps and the remainder is kept: 0.75 plus 1.5 gives 2.25, so
    // m_tick moves by 2 and 0.25 stays. With 3 candidates, tick 4 lights entry 1.
    m_tick += static_cast<size_t>(m_phase);
    m_phase -= static_cast<float>(static_cast<int>(m_phase));
    Light(m_candidates[m_tick % m_candidates.size()]);
}

void ShopPurchase::Light(int index)
{
    if (ShopPageView* view = pageView.Get())
        view->Light(index);
}

void ShopPurchase::Collect()
{
    const bool rolled = m_rolling;
    // Cleared before the buy, so a page change during it cannot reach Stop. m_payer stays set
    // until afterwards, so IsPayer still answers during CollectStart.
    m_rolling = false;
    Light(-1);
    ICategory* page = shop ? shop->Page() : nullptr;
    if (page)
    {
        const double bought = page->Amount();
        shop->CollectStart();
        // An amount going from 4 to 5 is a buy; one that stays at 4 skips CollectEnd.
        if (page->Amount() > bought)
            shop->CollectEnd(page->Last());
    }
    m_payer = {};
    if (rolled)
        rollChanged();
}

void ShopPurchase::OnPageChanged(ICategory* /*page*/)
{
    // The buy would land on another page than the one rolled: nothing is bought or charged.
    if (m_rolling)
        Stop();
}

void ShopPurchase::Stop()
{
    // Remembered before the reset: rollChanged is raised just for a roll, and its listeners
    // already see IsRolling as false.
    const bool rolled = m_rolling;
    if (rolled)
        Light(-1);
    m_rolling = false;
    m_payer = {};
    m_candidates.clear();
    if (rolled)
        rollChanged();
}
} // namespace Quenlo::Meta::Shop::UI
