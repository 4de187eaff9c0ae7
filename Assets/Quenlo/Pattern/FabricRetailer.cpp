/*
 * Keeps the shared lists of view models and services that patches fill and features query. Adding
 * checks the exact type, initialises, stores and then announces; removing only drops the store's
 * reference, so disposal is left to the caller.
 */
#include "Assets/Quenlo/Pattern/FabricRetailer.h"

#include "Assets/Quenlo/Pattern/Service.h"

#include <algorithm>

namespace Quenlo::Pattern
{
namespace
{
template <class B> bool HasExactType(const std::vector<std::shared_ptr<B>>& list, const B& candidate)
{
    // Compares dynamic types, so a derived class does not count as a duplicate of its base.
    return std::any_of(list.begin(), list.end(),
                       [&](const std::shared_ptr<B>& entry) { return typeid(*entry) == typeid(candidate); });
}

template <class B> void RemoveEntry(std::vector<std::shared_ptr<B>>& list, const B* target)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<B>& entry) { return entry.get() == target; }),
               list.end());
}
} // namespace

void FabricRetailer::AddViewModel(const std::shared_ptr<ViewModel>& viewModel)
{
    if (!viewModel || HasExactType(viewModels, *viewModel))
        return;
    // Runs before the entry is stored, so a model cannot find itself in the store during its own
    // Initialize.
    viewModel->Initialize();
    viewModels.push_back(viewModel);
    viewModelAdded(this, viewModel);
}

void FabricRetailer::AddService(const std::shared_ptr<Service>& service)
{
    if (!service || HasExactType(services, *service))
        return;
    service->Initialize(*this);
    services.push_back(service);
    // Raised last, so handlers already find the service in the store.
    serviceAdded(this, service);
}

void FabricRetailer::RemoveViewModel(const ViewModel* viewModel)
{
    RemoveEntry(viewModels, viewModel);
}

void FabricRetailer::RemoveService(const Service* service)
{
    RemoveEntry(services, service);
}

void FabricRetailer::Clear()
{
    services.clear();
    viewModels.clear();
}
} // namespace Quenlo::Pattern
