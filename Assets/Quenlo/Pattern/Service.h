#pragma once
// A meta feature's logic. It waits for the view models it needs (WaitViewModel in
// OnInitialize) and completes once they are all ready; it is updated every frame while running.
#include "Assets/Quenlo/Pattern/FabricRetailer.h"
#include "Assets/Quenlo/Pattern/ViewModelWaiter.h"

namespace Quenlo::Pattern
{
class Service
{
public:
    Service() : m_waiter([this] { OnInitializationComplete(); }) {}
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    bool IsRunning() const { return isRunning; }
    /// A change calls Paused with the opposite.
    void SetIsRunning(bool running);

    void Initialize(FabricRetailer& retailer);
    /// Once per initialisation.
    void Dispose();
    virtual void Update() {}

    int AwaitedViewModelCount() const { return m_waiter.AwaitedCount(); }

protected:
    virtual void OnInitialize(FabricRetailer& retailer) = 0;
    virtual void OnInitializationComplete() = 0;
    virtual void Paused(bool /*isPause*/) {}
    virtual void DisposeManaged() = 0;
    virtual void DisposeUnmanaged() = 0;

    template <class T> T* WaitViewModel(FabricRetailer& retailer, T*& slot)
    {
        return m_waiter.Wait(retailer, slot);
    }

private:
    ViewModelWaiter m_waiter;
    bool disposed = false;
    bool isRunning = true;
};
} // namespace Quenlo::Pattern
