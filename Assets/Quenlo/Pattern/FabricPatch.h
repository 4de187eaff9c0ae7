#pragma once
// A feature's contribution to the registry: its view models and services, listed in
// FillCollections. Made with Create, which fills the lists once the patch is built.
#include "Assets/Quenlo/Pattern/Service.h"
#include "Assets/Quenlo/Pattern/ViewModel.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quenlo::Pattern
{
class FabricPatch
{
public:
    virtual ~FabricPatch() = default;

    std::vector<std::shared_ptr<ViewModel>> viewModels;
    std::vector<std::shared_ptr<Service>> services;

    template <class P, class... A> static std::unique_ptr<P> Create(A&&... args)
    {
        auto patch = std::make_unique<P>(std::forward<A>(args)...);
        static_cast<FabricPatch&>(*patch).FillCollections();
        return patch;
    }

protected:
    virtual void FillCollections() = 0;
};
} // namespace Quenlo::Pattern
