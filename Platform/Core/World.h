#pragma once
// The running game: every object and component, the frame loop, time, routines, destruction,
// scene loads and the engine systems. The host calls Tick() once per frame; nothing in a frame
// blocks.
//
// One frame: first-frame reactions; physics steps (step reactions, step routines, systems'
// PhysicsStep with contacts); frame reactions, frame and seconds routines, systems' FrameUpdate;
// Animate, after-animation reactions; Render, end-of-frame routines, destruction of what was
// destroyed this frame (children first), pending scene load.
//
// Threading: the engine is main-thread only and takes no locks. The one other thread is SDL's
// audio callback, which drains the device's mixer under SDL's device lock (Platform/Audio).
#include "Platform/Core/Clock.h"
#include "Platform/Core/EngineSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/RoutineScheduler.h"
#include "Platform/Core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform
{
class World
{
public:
    /// Becomes the current World until destroyed (Worlds nest; the previous one comes back).
    explicit World(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    /// Runs one frame.
    void Tick();

    TimeState& GetTime() { return m_time; }
    const TimeState& GetTime() const { return m_time; }
    RoutineScheduler& Routines() { return m_routines; }
    Clock& GetClock() { return *m_clock; }

    /// Destroys a GameObject (with its children) or a Component at the end of this frame, or once
    /// `delaySeconds` of game time have passed.
    void Destroy(Object* target, float delaySeconds = 0.f);
    /// Destroys at once, with the disable and destruction reactions. Not from inside a contact reaction.
    void DestroyImmediate(Object* target);
    /// Keeps the object's whole hierarchy (from its root) across scene loads.
    void KeepAcrossSceneLoads(GameObject& object);

    /// Every component of type T in creation order, on objects active in the hierarchy unless asked.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const TypedComponent& e : OfType<T>())
            if (Found(*e.component, includeInactive))
                out.push_back(static_cast<T*>(e.typed));
        return out;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (const TypedComponent& e : OfType<T>())
            if (Found(*e.component, includeInactive))
                return static_cast<T*>(e.typed);
        return nullptr;
    }
    /// The first active object of that name.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const;

    /// Loads the scene at the end of this frame: objects not kept across loads are destroyed,
    /// then the scene's recipe builds the new one.
    void LoadScene(std::string name);
    const std::string& ActiveScene() const { return m_activeScene; }

    void ApplicationQuit();
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    bool IsQuitting() const { return m_quitting; }

    template <class T, class... A> T& AddSystem(A&&... args)
    {
        static_assert(std::is_base_of_v<EngineSystem, T>);
        m_systems.push_back(std::make_unique<T>(std::forward<A>(args)...));
        return static_cast<T&>(*m_systems.back());
    }
    template <class T> T* GetSystem() const
    {
        for (const auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        return nullptr;
    }

    /// While building a hierarchy (a template copy, a scene), creation and enable reactions wait
    /// until the outermost EndConstruction, so the recipe and placement are complete first.
    void BeginConstruction() { ++m_construction; }
    void EndConstruction();
    bool InConstruction() const { return m_construction > 0; }

private:
    friend class GameObject;
    friend class Component;

    GameObject& NewObject(std::string name);
    void Register(Component& c);
    void Unregister(Component& c);
    void Awaken(Component& c);
    void Deliver(Component& c, bool active);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunStarts();
    template <class F> void ForEachRunning(std::vector<Component*>& list, F&& reaction);
    void FlushDestroyed();
    void Compact();
    void BuildScene(const std::string& name);

    // The components of one type in creation order: found by a walk over every component the
    // first time the type is asked for, then kept up to date as components come and go (one
    // cast per kept type for each of those, instead of a cast per component for each lookup).
    struct TypedComponent
    {
        Component* component;
        void* typed;
    };
    struct TypeList
    {
        void* (*cast)(Component*) = nullptr;
        std::vector<TypedComponent> entries;
    };
    template <class T> static void* CastTo(Component* c)
    {
        auto* t = dynamic_cast<T*>(c);
        return t ? const_cast<void*>(static_cast<const void*>(t)) : nullptr;
    }
    template <class T> const std::vector<TypedComponent>& OfType() const
    {
        TypeList& list = m_typeLists[std::type_index(typeid(T))];
        if (!list.cast)
        {
            list.cast = &CastTo<T>;
            for (Component* c : m_components)
                if (c)
                    if (void* t = list.cast(c))
                        list.entries.push_back({c, t});
        }
        return list.entries;
    }
    static bool Found(const Component& c, bool includeInactive)
    {
        return !c.m_destroyRequested && (includeInactive || c.m_gameObject->ActiveInHierarchy());
    }

    std::unique_ptr<Clock> m_clock;
    TimeState m_time;
    double m_accumulator = 0.0;
    RoutineScheduler m_routines{m_time};
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_components; // creation order; null where removed until compaction
    mutable std::unordered_map<std::type_index, TypeList> m_typeLists;
    // Components whose type has a step, frame or after-animation reaction, in creation order.
    std::vector<Component*> m_reactionLists[3];
    std::vector<Handle<Component>> m_awaitingStart;
    // Something may have become able to start (added, awoken, enabled, activated) since the
    // last pass over the queue: without that the pass would start nothing.
    bool m_startsMayRun = false;
    std::vector<Handle<Component>> m_pendingConstruction;
    struct Doomed
    {
        Handle<Object> target;
        float remaining;
    };
    std::vector<Doomed> m_doomed;
    int m_construction = 0;
    bool m_needsCompaction = false;
    bool m_quitting = false;
    std::string m_activeScene;
    std::string m_pendingScene;
    bool m_hasPendingScene = false;
    World* m_previous = nullptr;
};

/// Shorthands on the current World.
inline void Destroy(Object* target, float delaySeconds = 0.f)
{
    World::Current().Destroy(target, delaySeconds);
}
inline void DestroyImmediate(Object* target)
{
    World::Current().DestroyImmediate(target);
}
} // namespace Platform
