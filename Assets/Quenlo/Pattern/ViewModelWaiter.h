#pragma once
// Waits for view models on behalf of a service or a view: those not yet registered (it listens
// to the registry's additions) and those not yet ready (it listens to their readiness). When the
// last one is ready it calls its completion, once.
#include "Assets/Quenlo/Pattern/FabricRetailer.h"
#include "Assets/Quenlo/Pattern/ViewModel.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Quenlo::Pattern
{
class ViewModelWaiter
{
public:
    explicit ViewModelWaiter(std::function<void()> onAllReady) : m_onAllReady(std::move(onAllReady)) {}
    ~ViewModelWaiter() { Stop(); }
    ViewModelWaiter(const ViewModelWaiter&) = delete;
    ViewModelWaiter& operator=(const ViewModelWaiter&) = delete;

    /// The registered model of exact type T (also stored in `slot`, now or when it is added);
    /// none when not registered yet. Counted as awaited unless it is there and ready.
    template <class T> T* Wait(FabricRetailer& retailer, T*& slot)
    {
        T** target = &slot;
        auto assign = [target](ViewModel* model) { *target = static_cast<T*>(model); };
        std::shared_ptr<T> model = retailer.ViewModelOf<T>();
        slot = model.get();
        if (model && model->IsReady())
            return slot;
        ++m_awaited;
        Pending pending{std::type_index(typeid(T)), assign, {}};
        if (model)
            Subscribe(pending, model);
        else
            ListenForAdditions(retailer);
        m_pending.push_back(std::move(pending));
        return slot;
    }

    int AwaitedCount() const { return m_awaited; }

    /// Drops every subscription; nothing more is awaited.
    void Stop();

private:
    struct Pending
    {
        std::type_index type;
        std::function<void(ViewModel*)> assign;
        std::weak_ptr<ViewModel> subscribedTo;
    };

    void ListenForAdditions(FabricRetailer& retailer);
    void Subscribe(Pending& pending, const std::shared_ptr<ViewModel>& model);
    void OnViewModelAdded(FabricRetailer* retailer, std::shared_ptr<ViewModel> model);
    void OnViewModelReady(ViewModel* model, bool isReady);
    void CountOneLess();

    std::function<void()> m_onAllReady;
    std::vector<Pending> m_pending;
    FabricRetailer* m_listening = nullptr;
    int m_awaited = 0;
};
} // namespace Quenlo::Pattern
