#pragma once
// Base of every component of which the scene holds one live instance, reached through Instance().
// The lookup is guarded by a lock of its own per class.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/TypeName.h"
#include "Platform/Core/World.h"

#include <mutex>

namespace Quenlo::Pattern
{
template <class T> class SingletonMB : public Platform::Component
{
public:
    /// The live instance, looked up in the loaded scenes when none is cached (a destroyed one
    /// counts as none); none when the scene holds none. Nothing is created.
    static T* Instance()
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance)
        {
            Platform::World* world = Platform::World::CurrentOrNull();
            if (!world)
                return nullptr;
            const std::vector<T*> found = world->FindObjectsOfType<T>();
            if (!found.empty())
                _instance = Platform::Handle<T>(found.front());
            if (found.size() > 1)
                Platform::Log::Warning("There is more than one manager of this type in this scene : " +
                                       Platform::TypeName<T>());
        }
        return _instance.Get();
    }

    static void SetActive(bool active)
    {
        if (T* instance = Instance())
            instance->GetGameObject().SetActive(active);
    }

    static bool IsQuitting() { return _isQuitting; }

    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    static inline Platform::Handle<T> _instance;
    static inline std::mutex _lock;
    static inline bool _isQuitting = false;
};
} // namespace Quenlo::Pattern
