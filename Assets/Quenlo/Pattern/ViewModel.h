#pragma once
// A model the meta views read and change. It is initialised when the registry takes it and
// becomes ready once its content is built; views and services wait for that.
#include "Platform/Core/Delegate.h"

namespace Quenlo::Pattern
{
class ViewModel
{
public:
    virtual ~ViewModel() = default;

    /// Raised with the model and its new readiness.
    Platform::Delegate<ViewModel*, bool> readyStateChanged;

    bool IsReady() const { return isReady; }

    /// Not ready again, then builds the content.
    virtual void Initialize();
    /// Once per initialisation.
    virtual void Dispose();

protected:
    virtual void InitializeViewModel() = 0;
    virtual void OnInitializationComplete();
    virtual void DisposeManaged() = 0;
    virtual void DisposeUnmanaged() = 0;

    void SetIsReady(bool ready);

private:
    bool isReady = false;
    bool disposed = false;
};
} // namespace Quenlo::Pattern
