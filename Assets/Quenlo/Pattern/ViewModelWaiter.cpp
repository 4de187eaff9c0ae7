/*
 * Settles awaited view models in up to two stages: an entry first waits for its model to be
 * registered, then for it to be ready. An entry with an empty subscribedTo is in the first stage.
 * Each entry is erased before CountOneLess runs, so m_pending is already empty when the completion
 * is called.
 */
#include "Assets/Quenlo/Pattern/ViewModelWaiter.h"

#include <algorithm>

namespace Quenlo::Pattern
{
void ViewModelWaiter::ListenForAdditions(FabricRetailer& retailer)
{
    if (m_listening)
        return;
    m_listening = &retailer;
    retailer.viewModelAdded.Add(this, &ViewModelWaiter::OnViewModelAdded);
}

void ViewModelWaiter::Subscribe(Pending& pending, const std::shared_ptr<ViewModel>& model)
{
    pending.subscribedTo = model;
    model->readyStateChanged.Add(this, &ViewModelWaiter::OnViewModelReady);
}

void ViewModelWaiter::OnViewModelAdded(FabricRetailer* retailer, std::shared_ptr<ViewModel> model)
{
    // The dynamic type, compared for equality: a model of a class derived from the awaited one
    // does not match.
    const std::type_index type(typeid(*model));
    bool stillMissing = false;
    for (size_t i = 0; i < m_pending.size();)
    {
        Pending& pending = m_pending[i];
        if (!pending.subscribedTo.expired() || pending.type != type)
        {
            stillMissing = stillMissing || pending.subscribedTo.expired();
            ++i;
            continue;
        }
        pending.assign(model.get());
        if (model->IsReady())
        {
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            CountOneLess();
            continue;
        }
        Subscribe(pending, model);
        ++i;
    }
    // Listening ends once no entry lacks its model; those merely not ready have their own
    // subscription. The second test covers a completion that called Stop and so already
    // unsubscribed.
    if (!stillMissing && m_listening == retailer)
    {
        retailer->viewModelAdded.Remove(this, &ViewModelWaiter::OnViewModelAdded);
        m_listening = nullptr;
    }
}

void ViewModelWaiter::OnViewModelReady(ViewModel* model, bool isReady)
{
    if (!isReady)
        return;
    for (size_t i = 0; i < m_pending.size();)
    {
        auto subscribed = m_pending[i].subscribedTo.lock();
        if (subscribed.get() != model)
        {
            ++i;
            continue;
        }
        model->readyStateChanged.Remove(this, &ViewModelWaiter::OnViewModelReady);
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        CountOneLess();
    }
}

void ViewModelWaiter::CountOneLess()
{
    // With two awaited, the first ready model leaves 1 and the second reaches 0 and completes.
    if (--m_awaited == 0 && m_onAllReady)
        m_onAllReady();
}

void ViewModelWaiter::Stop()
{
    for (auto& pending : m_pending)
        if (auto model = pending.subscribedTo.lock())
            model->readyStateChanged.Remove(this, &ViewModelWaiter::OnViewModelReady);
    m_pending.clear();
    if (m_listening)
        m_listening->viewModelAdded.Remove(this, &ViewModelWaiter::OnViewModelAdded);
    m_listening = nullptr;
    // Set directly, not through CountOneLess, so stopping does not call the completion.
    m_awaited = 0;
}
} // namespace Quenlo::Pattern
