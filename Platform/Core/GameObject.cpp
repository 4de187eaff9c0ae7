#include "Platform/Core/GameObject.h"

#include "Platform/Core/World.h"

namespace Platform
{
uint32_t Detail::NextComponentTypeId()
{
    // Lookups are main-thread only, like the rest of the World.
    static uint32_t next = 0;
    return ++next;
}

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    GameObject& object = World::Current().NewObject(std::move(name));
    if (parent)
        object.GetTransform().SetParent(parent, false);
    return object;
}

GameObject::GameObject(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    ComponentsChanged();
    m_world->Register(c);
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshActivation();
}

void GameObject::RefreshActivation()
{
    const Transform* parent = m_transform->Parent();
    const bool now = m_activeSelf && (!parent || parent->GetGameObject().m_activeInHierarchy);
    // Descendants depend on this object only through this value, so an unchanged one ends the
    // walk: activating a child under an inactive parent stops here.
    if (now == m_activeInHierarchy)
        return;
    m_activeInHierarchy = now;
    // Reactions may add or remove components or flip activation again: walk by handle and stop
    // as soon as the state this pass delivers no longer holds.
    std::vector<Handle<Component>> components;
    components.reserve(m_components.size());
    for (const auto& c : m_components)
        components.emplace_back(c.get());
    for (const auto& h : components)
    {
        if (m_activeInHierarchy != now)
            return;
        if (Component* c = h.Get())
            m_world->Deliver(*c, now);
    }
    // Collected after the component reactions, so children they attached or detached are seen as
    // they now stand. Each child reads the state stored above.
    std::vector<Handle<GameObject>> children;
    for (Transform* child : m_transform->Children())
        children.emplace_back(&child->GetGameObject());
    for (const auto& h : children)
        if (GameObject* child = h.Get(); child && m_activeInHierarchy == now)
            child->RefreshActivation();
}
} // namespace Platform
