/*
 * Gives static access to the shared registry by forwarding each call to Instance, so callers need
 * not be handed a reference.
 */
#pragma once
// The one registry of the run, made on first use.
#include "Assets/Quenlo/Pattern/Fabric.h"

namespace Quenlo::Pattern
{
class FabricFacade
{
public:
    static Fabric& Instance();
    static FabricRetailer& Retailer() { return Instance().retailer; }
    static void AttachPatch(std::unique_ptr<FabricPatch> patch) { Instance().AttachPatch(std::move(patch)); }
    static void DettachPatch(FabricPatch& patch) { Instance().DettachPatch(patch); }
    static void BindView(View& view) { Instance().BindView(view); }
    static void UnbindView(View& view) { Instance().UnbindView(view); }
    template <class T> static std::vector<T*> GetViews() { return Instance().GetViews<T>(); }
    static void Update() { Instance().Update(); }
    static void OnApplicationFocus(bool focus) { Instance().OnApplicationFocus(focus); }
    // Empties the registry without destroying it: the same object stays behind Instance and can
    // take patches again.
    static void Dispose() { Instance().Dispose(); }
};
} // namespace Quenlo::Pattern
