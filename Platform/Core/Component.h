#pragma once
// Base of every behaviour attached to a GameObject. The World calls the reactions below in the
// frame order of the engine; `enabled` stops the per-frame reactions only (routines keep running).
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

#include <cstdint>
#include <type_traits>

namespace Platform
{
class GameObject;
class Transform;
class Collision;
class Collider;

class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_enabled; }
    /// Enabling or disabling runs OnEnable/OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Refused (logged, returns none) when the object is inactive in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Reactions, called by the World.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The object's local position, rotation or scale, its parent or its place among its
    /// siblings changed, or a child came, left or moved. Delivered at once, also before Awake,
    /// and only to component types that override it (so plain transforms pay nothing).
    virtual void OnTransformChanged() {}

    // Contact reactions, called by the physics world after each physics step.
    // Do not destroy physics objects immediately from inside them; use Destroy().
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Each physics step after the entry while the two still overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Which per-frame reactions a component type overrides; the World only walks those.
    enum Reaction : uint8_t
    {
        ReactsStart = 1,
        ReactsFixedUpdate = 2,
        ReactsUpdate = 4,
        ReactsLateUpdate = 8,
        ReactsToAll = 15,
        ReactsTransformChange = 16,
    };
    template <class T> static constexpr uint8_t ReactionsOf()
    {
        uint8_t r = 0;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>)
            r |= ReactsStart;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            r |= ReactsFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            r |= ReactsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            r |= ReactsLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnTransformChanged), void (Component::*)()>)
            r |= ReactsTransformChange;
        return r;
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    GameObject* m_gameObject = nullptr;
    uint8_t m_reactions = ReactsToAll;
    size_t m_listIndex[3] = {0, 0, 0}; // positions in the World's step, frame and late lists
    bool m_enabled = true;
    bool m_inActiveObject = false; // mirrors the object's activeInHierarchy, kept next to the vtable
    bool m_awoken = false;
    bool m_started = false;
    // Whether OnEnable ran without a matching OnDisable yet.
    bool m_enableDelivered = false;
    // Added inside a construction batch; its creation reactions wait for the batch to end.
    bool m_inConstruction = false;
    size_t m_worldIndex = 0;
};
} // namespace Platform
