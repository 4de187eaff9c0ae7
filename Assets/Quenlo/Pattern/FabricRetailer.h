#pragma once
// The registry's store: one view model and one service per exact type, in registration order.
#include "Assets/Quenlo/Pattern/ViewModel.h"
#include "Platform/Core/Delegate.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Quenlo::Pattern
{
class Service;

class FabricRetailer
{
public:
    std::vector<std::shared_ptr<Service>> services;
    std::vector<std::shared_ptr<ViewModel>> viewModels;
    Platform::Delegate<FabricRetailer*, std::shared_ptr<ViewModel>> viewModelAdded;
    Platform::Delegate<FabricRetailer*, std::shared_ptr<Service>> serviceAdded;

    /// Initialises and adds it unless a model of the same exact type is registered.
    void AddViewModel(const std::shared_ptr<ViewModel>& viewModel);
    /// Initialises and adds it unless a service of the same exact type is registered.
    void AddService(const std::shared_ptr<Service>& service);
    void RemoveViewModel(const ViewModel* viewModel);
    void RemoveService(const Service* service);
    void Clear();

    template <class T> std::shared_ptr<T> ViewModelOf() const
    {
        return std::static_pointer_cast<T>(Exact<T>(viewModels));
    }
    template <class T> T* GetViewModel() const { return ViewModelOf<T>().get(); }
    template <class T> bool HasViewModel() const { return GetViewModel<T>() != nullptr; }
    template <class T> std::shared_ptr<T> ServiceOf() const
    {
        return std::static_pointer_cast<T>(Exact<T>(services));
    }
    template <class T> T* GetService() const { return ServiceOf<T>().get(); }
    template <class T> bool HasService() const { return GetService<T>() != nullptr; }

private:
    template <class T, class B> static std::shared_ptr<B> Exact(const std::vector<std::shared_ptr<B>>& list)
    {
        for (const auto& entry : list)
            if (typeid(*entry) == typeid(T))
                return entry;
        return nullptr;
    }
};
} // namespace Quenlo::Pattern
