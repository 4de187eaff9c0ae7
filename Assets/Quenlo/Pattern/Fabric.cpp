/*
 * Ties patches, the retailer's store and the bound views into one lifetime. Attaching a patch
 * registers its contents in the store, Update and focus changes reach the services through that
 * store, and Dispose takes everything down in reverse.
 */
#include "Assets/Quenlo/Pattern/Fabric.h"

#include "Assets/Quenlo/Pattern/View.h"

#include <algorithm>

namespace Quenlo::Pattern
{
void Fabric::AttachPatch(std::unique_ptr<FabricPatch> patch)
{
    if (!patch)
        return;
    // Models go in first because a service's Initialize receives the retailer and may look them up
    // there.
    for (const auto& viewModel : patch->viewModels)
        retailer.AddViewModel(viewModel);
    for (const auto& service : patch->services)
        retailer.AddService(service);
    patches.push_back(std::move(patch));
}

void Fabric::DettachPatch(FabricPatch& patch)
{
    for (const auto& service : patch.services)
    {
        service->Dispose();
        retailer.RemoveService(service.get());
    }
    for (const auto& viewModel : patch.viewModels)
    {
        viewModel->Dispose();
        retailer.RemoveViewModel(viewModel.get());
    }
    patch.services.clear();
    patch.viewModels.clear();
    // Erasing destroys the patch when the registry owns it, so the caller's reference is dead
    // after this.
    patches.erase(std::remove_if(patches.begin(), patches.end(),
                                 [&](const std::unique_ptr<FabricPatch>& p) { return p.get() == &patch; }),
                  patches.end());
}

void Fabric::BindView(View& view)
{
    viewAdded(&view);
    view.Initialize(retailer);
    views.emplace_back(&view);
}

void Fabric::UnbindView(View& view)
{
    views.erase(std::remove_if(views.begin(), views.end(),
                               [&](const Platform::Handle<View>& bound) { return bound.Get() == &view; }),
                views.end());
}

void Fabric::Update()
{
    // A copy: a service's update may register or remove services.
    const auto services = retailer.services;
    for (const auto& service : services)
        if (service->IsRunning())
            service->Update();
}

void Fabric::OnApplicationFocus(bool focus)
{
    const auto services = retailer.services;
    for (const auto& service : services)
        service->SetIsRunning(focus);
}

void Fabric::Dispose()
{
    // Each detach erases the patch it was given, which is what ends this loop.
    while (!patches.empty())
        DettachPatch(*patches.back());
    retailer.Clear();
    // Moved to a local so that a view unbinding itself while being disposed does not disturb the
    // iteration.
    const auto bound = std::move(views);
    views.clear();
    for (const auto& handle : bound)
        if (View* view = handle.Get())
            view->DisposeView();
    SetInit(false);
}

void Fabric::SetInit(bool isInit)
{
    // Only a change from false to true raises the event; repeating true is silent.
    if (m_isInit == isInit)
        return;
    m_isInit = isInit;
    if (isInit)
        initialized();
}
} // namespace Quenlo::Pattern
