#pragma once
// Base of everything a scene can destroy (objects and components). Each live Object owns a slot
// in a global table; a Handle names the slot and its generation, so a handle to a destroyed
// Object reads as none instead of dangling.
//
// Naming across the engine and the game: constants are PascalCase without a prefix (MaxDepth);
// an accessor without arguments is named after its value (Points()) and keeps Get only where that
// name is also a type in scope (GetTransform(), GetColor()); lookups by key or index (GetFloat(name),
// GetChild(i)) and component or system lookups (GetComponent<T>()) keep Get.
#include <cstdint>
#include <string>

namespace Platform
{
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return m_slot; }
    uint32_t SlotGeneration() const { return m_generation; }
    /// True from the moment its destruction starts (while its disable and destruction reactions run).
    bool IsBeingDestroyed() const { return m_destroyRequested; }

    /// Resolves a slot; nullptr when the slot was freed or reused since.
    static Object* Resolve(uint32_t slot, uint32_t generation);

protected:
    friend class World;
    friend class GameObject;
    bool m_destroyRequested = false;

private:
    uint32_t m_slot;
    uint32_t m_generation;
};

/// A weak reference to an Object of type T. Default-constructed or stale handles read as none.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(T* target)
    {
        if (target)
        {
            const Object* o = target;
            m_slot = o->SlotIndex();
            m_generation = o->SlotGeneration();
        }
    }

    T* Get() const
    {
        if (m_generation == 0)
            return nullptr;
        Object* o = Object::Resolve(m_slot, m_generation);
        if (!o)
            return nullptr;
        // The handle was made from a T*, so the object behind the slot is that T.
        return static_cast<T*>(o);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const
    {
        return m_slot == other.m_slot && m_generation == other.m_generation;
    }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};
} // namespace Platform
