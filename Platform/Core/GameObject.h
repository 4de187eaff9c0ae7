#pragma once
// An object of the scene: a name, a tag, a layer, an active flag, a Transform and components.
// Objects are owned by their World; refer to them with Handle<GameObject> wherever the reference
// can outlive them.
#include "Platform/Core/Component.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Platform
{
class World;

namespace Detail
{
uint32_t NextComponentTypeId();
}
/// A number for each type components are looked up by, handed out on its first lookup.
template <class T> uint32_t ComponentTypeId()
{
    static const uint32_t id = Detail::NextComponentTypeId();
    return id;
}

class GameObject final : public Object
{
public:
    /// Creates an active object at the origin in the current World, under `parent` when given.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return *m_transform; }
    const Transform& GetTransform() const { return *m_transform; }
    World& GetWorld() const { return *m_world; }

    /// The template this object was built from (empty when built by hand).
    const std::string& TemplateName() const { return m_templateName; }
    /// Set by Templates on the root of each copy.
    void SetTemplateName(std::string name) { m_templateName = std::move(name); }
    bool SurvivesSceneLoad() const { return m_survivesSceneLoad; }

    template <class T, class... A> T& AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& c = *owned;
        static_cast<Component&>(c).m_reactions = Component::ReactionsOf<T>();
        Attach(std::move(owned));
        return c;
    }

    /// The first component that is a T, in the order added. Found through the object's lookup
    /// table: the RTTI search runs once per type until a component is added or removed.
    template <class T> T* GetComponent() const
    {
        const TypeSlot& slot = Lookup<T>();
        return slot.count ? static_cast<T*>(m_lookupPointers[slot.begin]) : nullptr;
    }
    /// Every component that is a T, in the order added, into `out` (cleared first): for callers
    /// that only walk them, so nothing is allocated once `out` has grown.
    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        const TypeSlot& slot = Lookup<T>();
        out.clear();
        for (uint32_t i = 0; i < slot.count; ++i)
            out.push_back(static_cast<T*>(m_lookupPointers[slot.begin + i]));
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    /// This object first, then its descendants depth-first in child order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : m_transform->Children())
            if (T* t = child->GetGameObject().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T> T* GetComponentInParent() const
    {
        for (const Transform* t = m_transform; t; t = t->Parent())
            if (T* found = t->GetGameObject().template GetComponent<T>())
                return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);

    // The lookup table: for each type asked for since the components last changed, where its
    // matches (already cast to that type) sit in m_lookupPointers.
    struct TypeSlot
    {
        uint32_t type = 0;
        uint32_t begin = 0;
        uint32_t count = 0;
    };
    template <class T> const TypeSlot& Lookup() const
    {
        const uint32_t type = ComponentTypeId<T>();
        for (const TypeSlot& slot : m_lookup)
            if (slot.type == type)
                return slot;
        TypeSlot slot{type, static_cast<uint32_t>(m_lookupPointers.size()), 0};
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()))
            {
                m_lookupPointers.push_back(t);
                ++slot.count;
            }
        m_lookup.push_back(slot);
        return m_lookup.back();
    }
    /// Forgets the table and finds again whether a component watches the transform; called
    /// whenever the component list changes.
    void ComponentsChanged()
    {
        m_lookup.clear();
        m_lookupPointers.clear();
        if (!m_transform)
            return;
        m_transform->m_watched = false;
        for (const auto& c : m_components)
            if (c->m_reactions & Component::ReactsTransformChange)
                m_transform->m_watched = true;
    }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        const TypeSlot& slot = Lookup<T>();
        for (uint32_t i = 0; i < slot.count; ++i)
            out.push_back(static_cast<T*>(m_lookupPointers[slot.begin + i]));
        for (Transform* child : m_transform->Children())
            child->GetGameObject().CollectInChildren(out, includeInactive);
    }
    /// Recomputes activeInHierarchy below this object and delivers the reactions it implies.
    void RefreshActivation();

    World* m_world;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_survivesSceneLoad = false;
    std::string m_templateName;
    Transform* m_transform = nullptr;
    size_t m_worldIndex = 0;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<TypeSlot> m_lookup;
    mutable std::vector<void*> m_lookupPointers;
};
} // namespace Platform
