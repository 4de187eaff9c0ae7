#pragma once
// The registry of the meta features: the patches attached, the store of their view models and
// services, and the views bound to it.
#include "Assets/Quenlo/Pattern/FabricPatch.h"
#include "Assets/Quenlo/Pattern/FabricRetailer.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Object.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Quenlo::Pattern
{
class Fabric
{
public:
    Fabric() = default;
    ~Fabric() { Dispose(); }
    Fabric(const Fabric&) = delete;
    Fabric& operator=(const Fabric&) = delete;

    FabricRetailer retailer;
    std::vector<std::unique_ptr<FabricPatch>> patches;
    /// Bound views; a destroyed one reads as none.
    std::vector<Platform::Handle<View>> views;
    Platform::Delegate<View*> viewAdded;

    /// Its view models first, then its services.
    void AttachPatch(std::unique_ptr<FabricPatch> patch);
    /// Services are disposed and removed first, then the view models.
    void DettachPatch(FabricPatch& patch);
    template <class P> bool HasPatchAttached() const
    {
        for (const auto& patch : patches)
            if (typeid(*patch) == typeid(P))
                return true;
        return false;
    }

    void BindView(View& view);
    void UnbindView(View& view);
    /// The first bound view of exactly type T.
    template <class T> T* GetView() const
    {
        for (const auto& handle : views)
            if (View* view = handle.Get(); view && typeid(*view) == typeid(T))
                return static_cast<T*>(view);
        return nullptr;
    }
    /// Every bound view of type T or derived from it.
    template <class T> std::vector<T*> GetViews() const
    {
        std::vector<T*> found;
        for (const auto& handle : views)
            if (T* view = dynamic_cast<T*>(handle.Get()))
                found.push_back(view);
        return found;
    }
    template <class T> bool HasView() const { return GetView<T>() != nullptr; }

    /// Updates every running service, in registration order.
    void Update();
    void OnApplicationFocus(bool focus);
    /// Detaches every patch (the last first), empties the store and disposes the views.
    void Dispose();

    /// Whether the data layer has loaded and the patches are attached; views bind from then on.
    bool IsInit() const { return m_isInit; }
    void SetInit(bool isInit);
    Platform::Delegate<> initialized;

private:
    bool m_isInit = false;
};
} // namespace Quenlo::Pattern
