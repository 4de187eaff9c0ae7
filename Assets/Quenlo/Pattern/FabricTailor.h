#pragma once
// Drives the registry for the whole run: starts the data layer, attaches the patches the scene
// lists, updates the services after every frame, pauses them without focus, and writes the meta
// records once at the end of each frame that changed them, and on pause and quit. One per run; it
// survives scene loads.
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/FabricPatch.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quenlo::Pattern
{
class FabricTailor : public Platform::Component
{
public:
    using PatchFactory = std::function<std::unique_ptr<FabricPatch>(Quenlo::Data::DataLayer&)>;

    /// The live tailor; none before the first is created or after it is destroyed.
    static inline Platform::Handle<FabricTailor> instance;

    /// `patchFactories`: the patches to attach, in order.
    explicit FabricTailor(std::vector<PatchFactory> patchFactories = {})
        : m_patchFactories(std::move(patchFactories))
    {
    }

    bool IsInit() const { return m_isInit; }
    Quenlo::Data::DataLayer& Data() { return m_data; }

    /// Attaches every patch once; a second call does nothing.
    void Initialize();

    void Awake() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void DisposeAll();
    /// Writes the frame's changes at the end of every frame.
    Platform::Routine FlushEachFrame();

    std::vector<PatchFactory> m_patchFactories;
    Quenlo::Data::DataLayer m_data;
    bool m_isInit = false;
    bool disposed = false;
};
} // namespace Quenlo::Pattern
