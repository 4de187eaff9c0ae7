/*
 * Keeps the figure a counter shows, which can differ for a while from the amount the collectible
 * really has. It starts as the true amount, then moves only by deltas: RefreshAmount adds one, and
 * HoldBack takes one off that landing particles will return. Collect changes the collectible
 * itself and leaves the label to the resulting notification.
 */
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"

#include "Assets/Quenlo/Collectibles/ExtensionMethodsDouble.h"
#include "Assets/scripts/Race/PlayDataSP.h"

#include <algorithm>
#include <cstdio>

namespace Quenlo::Meta::Collectibles
{
void CollectibleCounter::OnInitialization(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, viewModel);
    service = retailer.ServiceOf<CollectibleFxService>();
}

void CollectibleCounter::OnViewModelsReady()
{
    if (auto fx = service.lock())
        fx->AddTarget(*this);
    const ICollectible* shown = viewModel ? viewModel->FindWithConfigId(CollectibleObserved()) : nullptr;
    if (!shown)
        return;
    // Comes before the amount is read, so the first figure includes the moved coins. The
    // assignment below replaces amountValue outright, so a refresh set off by the move is not
    // counted twice.
    MoveLegacyCoins();
    amountValue = shown->Amount();
    ShowAmount();
    if (Platform::Image* image = icon.Get())
        image->SetSprite(shown->Icon());
}

void CollectibleCounter::MoveLegacyCoins()
{
    PlayDataSP* saved = PlayDataSP::control.Get();
    // Only a positive count moves: a negative one would take coins away.
    if (!saved || saved->coins <= 0)
        return;
    // The currency is written first: a crash before the player file is saved may credit the
    // old coins twice, never lose them.
    viewModel->Collect(CollectibleObserved(), saved->coins);
    saved->coins = 0;
    saved->Save();
}

void CollectibleCounter::Collect(double amount)
{
    if (viewModel)
        viewModel->Collect(CollectibleObserved(), amount);
}

void CollectibleCounter::RefreshAmount(double delta)
{
    if (delta == 0)
        return;
    amountValue += delta;
    ShowAmount();
    if (Platform::Animator* played = animation.Get())
        played->Play(CollectState, 0, 0.f);
}

void CollectibleCounter::HoldBack(double delta)
{
    amountValue -= delta;
    ShowAmount();
    if (Platform::Animator* played = animation.Get(); played && played->HasState(0, IdleState))
        played->Play(IdleState, 0, 0.f);
}

bool CollectibleCounter::IsCandidateForCollectible(const ICollectible& target) const
{
    // A set collectible id decides alone; the label is looked at only when the id is 0, and a
    // label of 0 matches nothing.
    if (CollectibleObserved() != 0)
        return target.Id() == CollectibleObserved();
    const auto& tags = target.Tags();
    return TagObserved() != 0 && std::find(tags.begin(), tags.end(), TagObserved()) != tags.end();
}

void CollectibleCounter::ShowAmount()
{
    Platform::Text* label = amountLabel.Get();
    if (!label)
        return;
    if (m_shortString)
    {
        label->SetText(ExtensionMethodsDouble::ToShortString(amountValue));
        return;
    }
    // The largest double has 309 digits before the point, so the text fits with its sign and
    // terminator.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", amountValue);
    label->SetText(whole);
}

void CollectibleCounter::DisposeManaged()
{
    // The service is held weakly and may already be gone, in which case there is no list to leave.
    if (auto fx = service.lock())
        fx->RemoveTarget(*this);
    service.reset();
    viewModel = nullptr;
}
} // namespace Quenlo::Meta::Collectibles
